// The state of one image window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "viewer/imagewnd/hotspot_map.h"
#include "viewer/imagewnd/image_handler.h"
#include "viewer/imagewnd/image_options.h"
#include "viewer/records/embed_protocol.h"

struct ImageWindowData {
    ImageWindowData() = default;
    ImageWindowData(const ImageWindowData&) = delete;
    ImageWindowData& operator=(const ImageWindowData&) = delete;
    ~ImageWindowData() {
        if (handler) handler->callbacks.free(image, palette);
    }

    bool IsPrinting() const { return embedFlags & kEmbedForPrinting; }

    // What handlers that read their source are given, and what stands in for a missing picture.
    std::string Specification() const {
        return options.hotspotList.empty() ? options.picture
                                           : options.hotspotList + '\t' + options.picture;
    }

    HWND window = nullptr;
    TitleRecord* title = nullptr;
    int32_t embedFlags = 0;  // EmbedCreateFlags
    std::string optionText;
    ImageOptions options;

    bool loadAttempted = false;
    std::optional<ImageHandler> handler;
    ImageHandle image = nullptr;
    HPALETTE palette = nullptr;
    SIZE imageSize{};
    SIZE totalSize{};  // with the caption and, in print, the notice

    std::optional<HotspotMap> hotspots;
    std::optional<int> focus;  // the index of a hotspot
    bool showAllHotspots = false;
    bool highlighted = false;
    std::set<int> hitRegions;
};

// The window's only extra word owns its state; null before creation and after destruction.
inline constexpr int kImageWindowDataWord = 0;

inline ImageWindowData* ImageWindowDataOf(HWND window) {
    return reinterpret_cast<ImageWindowData*>(GetWindowLongPtrA(window, kImageWindowDataWord));
}
