// The few types that the viewer's public calls share with its inner layers.
#pragma once

#include <windows.h>

#include <cstdint>

struct FontTable;
struct HighlightArray;
struct TitleRecord;
struct Viewer;

// A topic has a heading that stays in place and a body that scrolls; a viewer shows one of them.
enum class Region : int16_t { kNonScrolling = 0, kScrolling = 1 };

// Scroll-bar thumbs run from 0 to this.
inline constexpr int kMaxThumb = 0x7FFF;

// Take the place of GetDC and ReleaseDC on the viewer's window.
using GetDcCallback = HDC (*)(HWND window);
using ReleaseDcCallback = void (*)(HWND window, HDC dc);
