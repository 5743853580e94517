// A picture format, as the image window sees it: a name and a set of callbacks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "bytes/bytes.h"

struct TitleRecord;

// A loaded picture. Only the handler that made it knows what it points to.
using ImageHandle = void*;

struct ImageLoadBlock {
    ByteSpan Data() const { return {bytes, static_cast<size_t>(byteCount)}; }

    int32_t size = sizeof(ImageLoadBlock);
    HWND window = nullptr;
    HDC dc = nullptr;
    const char* options = "";
    int32_t embedFlags = 0;  // EmbedCreateFlags
    TitleRecord* title = nullptr;
    const uint8_t* bytes = nullptr;  // for a handler that reads its source, the source's name
    int32_t byteCount = 0;
    ImageHandle* image = nullptr;  // this and the next two receive the results
    HPALETTE* palette = nullptr;
    SIZE* displaySize = nullptr;
};
static_assert(sizeof(ImageLoadBlock) == 44);

struct ImageCallbacks {
    bool (*load)(const ImageLoadBlock& block) = nullptr;
    bool (*draw)(HDC dc, ImageHandle image, HPALETTE palette, const RECT& target) = nullptr;
    bool (*free)(ImageHandle image, HPALETTE palette) = nullptr;  // either may be null
    // Optional. Answers nonzero for a message that it has handled.
    LRESULT (*message)(ImageHandle image, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
};

enum ImageHandlerFlags : uint8_t { kImageReadsSource = 1 };

inline constexpr size_t kMaxHandlerName = 4;

struct ImageHandler {
    bool ReadsSource() const { return flags & kImageReadsSource; }

    std::string name;   // the bytes that pictures of this format start with
    uint8_t flags = 0;  // ImageHandlerFlags
    ImageCallbacks callbacks;
};
