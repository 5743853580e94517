// What a viewer remembers of the embedded windows of its topic.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// Draws the objects of class "TWEWCallBack" on the host's behalf.
using EmbedHostCallback = void (*)(uint32_t data, int code, int left, int top, int right,
                                   int bottom, const char* text);

// A null-terminated array of entries, each a name, its NUL and the replacement name; the host's.
using AliasList = const char* const*;

enum class EmbedKind : uint8_t { kError, kWindow, kHostObject };

// One embedded object. Copies are plain views: the viewer's cache owns the window.
struct EmbedWindowRec {
    EmbedKind kind = EmbedKind::kError;
    HWND window = nullptr;
    std::string text{};       // a host object's window text, or the error text
    int32_t textAddress = 0;  // where the object stands in its topic: what tells host objects apart
};

// An entry of the cache that keeps a topic's windows alive while they are scrolled out of view.
struct EwcEntry {
    int32_t topicNumber = 0;
    int32_t textAddress = 0;
    EmbedWindowRec object;
};
