// A topic that is one image window, at the top left of a viewer's window.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "support/viewer_window.h"
#include "titlebuilder/image_files.h"
#include "viewer/imagewnd/image_window.h"
#include "viewer/records/hotspot_info.h"
#include "viewer/winlayer/embed_window.h"

using ImageFiles = std::map<std::string, Bytes>;

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

inline titlebuilder::Variant RedDib(int width = 60, int height = 40) {
    return titlebuilder::SolidDib(width, height, 0xFF0000);
}

// Width and height, in a form that a failed comparison can print.
using Extent = std::pair<int, int>;
inline constexpr Extent kNotFound{100, 50};

struct FoundHotspot {
    HotspotKind kind;
    RECT rect;
    int32_t target;
    std::string data;
};

class ImageView : public ViewerWindow {
public:
    // The files go inside the title, and those of `beside` into its folder.
    explicit ImageView(const std::string& options, const ImageFiles& files = {},
                       const ImageFiles& beside = {});

    // The title's, with its last backslash.
    std::string Folder();
    // A hidden image window that the viewer does not know of; null when it is refused.
    HWND CreateAnother(const char* options, int32_t flags);

    HWND Image() const { return GetWindow(Handle(), GW_CHILD); }
    Extent Size() const;
    Pixels ImagePixels() const;
    LRESULT Send(EmbedMessage message, WPARAM request = 0, void* record = nullptr) const {
        return EmbedSend(Image(), message, request, record);
    }

    // `which` is an index or an EmbedHotspotQuery.
    std::optional<FoundHotspot> Hotspot(int which, POINT point = {}) const;
    // The text of the hotspot at a point, or "none".
    std::string TextAt(POINT point) const;
};
