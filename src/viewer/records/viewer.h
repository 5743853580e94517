// The Viewer record: one view of one title in one window. It is plain data, shared by every layer
// of the viewer; the front ends only pass it to the calls in viewer/tidewell/.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/common/status.h"
#include "engine/title/topic.h"
#include "viewer/records/current_font.h"
#include "viewer/records/embed_window_rec.h"
#include "viewer/records/layout_fc_record.h"
#include "viewer/records/selection_rec.h"
#include "viewer/records/viewer_types.h"
#include "viewer/records/wrap_shape.h"

class FontCache;
struct BitmapCache;
struct CharTable;
struct FileSys;

inline constexpr int kNormalZoom = 100;
inline constexpr COLORREF kDefaultSelectionBack = RGB(255, 255, 255);

struct ViewerFlags {
    bool printing = false;
    bool copying = false;
    bool hostFlag = false;          // kept for the host; see ViewerSetFlag2
    bool clipLines = false;         // lines cut by the display's edges are not drawn
    bool selectionColors = false;   // the selection is drawn in colours, not inverted
    bool highlightEmbedded = true;  // selected embedded windows are told so
    bool closeEmbedded = false;     // the next layout closes all embedded windows
};

// The device context in use; see device_context.h.
struct ViewerDevice {
    HDC dc = nullptr;
    int depth = 0;
    POINT dpi{};
    GetDcCallback getDc = nullptr;
    ReleaseDcCallback releaseDc = nullptr;
};

// Where the display stands in the topic.
struct ViewerPosition {
    Region region = Region::kNonScrolling;
    RecordAddress address = 0;   // the jump's target, and after a layout the top FC
    int32_t scrollFraction = 0;  // how much of that FC lies above the display, in 1/65,536
};

// The scroll fraction of an FC that has just left the display.
inline constexpr int32_t kWholeFc = 0x10000;

struct HorizontalState {
    int offset = 0;  // applies only when drawing
    int maxOffset = 0;
    int widestEdge = 0;
};

// The region's size in stored bytes, which stands in for the height that is never laid out.
struct ScrollEstimate {
    int32_t regionLength = 0;
    int32_t bytesPerBlock = 0;
};

struct HotspotFocus {
    LayoutFcRecord* fc = nullptr;  // null without a focus; cleared when that FC is discarded
    int frame = kNoFrame;
    int32_t serial = 0;  // 0 while an embedded window holds the focus
};

struct Viewer {
    HWND window = nullptr;
    ViewerDevice device;
    RECT display{};  // of the last layout, in client coordinates
    ViewerFlags flags;
    LONG busy = 0;
    Status pendingError = kOk;  // noted during a layout or a scroll, and reported at its end

    // The title is the caller's; the store and the font table are the title's.
    TitleRecord* title = nullptr;
    FileSys* fileSys = nullptr;
    FontTable* fontTable = nullptr;
    std::string titlePath;
    TopicInfo topic;
    ViewerPosition position;

    // Appearance.
    int zoom = kNormalZoom;
    COLORREF textColor = 0;
    COLORREF backColor = 0;
    std::optional<WrapShape> wrapShape;

    // Fonts; see font_layer.h.
    CurrentFont font;
    std::shared_ptr<FontCache> fontCache;
    const CharTable* charMap = nullptr;
    int kerningThreshold = 0;  // points; only larger fonts are kerned

    // The layout.
    FcPool fcs;
    std::vector<FrameRecord> frames;  // of the FC that is being laid out
    int layoutSteps = 0;              // spent on that FC
    bool laidOut = false;
    bool atTop = false;
    bool atEnd = false;
    bool canScrollHorizontally = false;
    bool canScrollVertically = false;
    HorizontalState horizontal;
    ScrollEstimate estimate;
    std::shared_ptr<BitmapCache> bitmapCache;  // made by the picture code on first use

    // Search hits.
    std::shared_ptr<const HighlightArray> highlights;
    HBRUSH highlightBrush = nullptr;  // the caller's
    int highlightMode = R2_XORPEN;

    // Hotspots.
    int32_t lastHotspotSerial = 0;
    HotspotFocus focus;
    bool showAllHotspots = false;

    std::optional<SelectionRec> selection;
    COLORREF selectionTextColor = RGB(0, 0, 0);
    COLORREF selectionBackColor = kDefaultSelectionBack;

    // Embedded windows.
    std::vector<EwcEntry> embedCache;
    EmbedHostCallback embedCallback = nullptr;
    uint32_t embedCallbackData = 0;
    AliasList classAliases = nullptr;
    AliasList libraryAliases = nullptr;
    // While work that may yet be undone runs, the windows and host objects that it hides; see
    // EmbedHoldHidden.
    std::optional<std::vector<EmbedWindowRec>> heldHides;

    int DisplayWidth() const { return display.right - display.left; }
    int DisplayHeight() const { return display.bottom - display.top; }
    bool DisplayIsEmpty() const { return display.top >= display.bottom; }
    bool HasTopic() const { return position.address > 0; }
    int32_t NextHotspotSerial() { return ++lastHotspotSerial; }

    // The first record of the region shown, and the first one past it.
    RecordAddress RegionStart() const {
        const bool scrolling = position.region == Region::kScrolling;
        return scrolling ? topic.header.scrollRegion : topic.header.nonScrollRegion;
    }
    RecordAddress RegionEnd() const {
        const bool toTopicEnd =
            position.region == Region::kScrolling || topic.header.scrollRegion == kNoAddress;
        return toTopicEnd ? topic.header.end : topic.header.scrollRegion;
    }

    // Where an FC's origin and a frame lie in client coordinates, as scrolled.
    POINT ClientOrigin(const LayoutFcRecord& fc) const {
        return {display.left - horizontal.offset, display.top + fc.y};
    }
    RECT ClientRect(const LayoutFcRecord& fc, const FrameRecord& frame) const {
        const auto [x, y] = ClientOrigin(fc);
        return {x + frame.x, y + frame.y, x + frame.Right(), y + frame.Bottom()};
    }

    // Whether the frame is drawn inverted: as part of the focused hotspot, or with all of them.
    bool IsMarked(const FrameRecord& frame) const {
        const bool focused = focus.fc && focus.serial == frame.hotspotSerial;
        return frame.isHotspot && (showAllHotspots || focused);
    }

    // Whether line clipping hides the frame: text that the display's top or bottom edge would cut.
    bool IsClippedLine(const LayoutFcRecord& fc, const FrameRecord& frame) const {
        return flags.clipLines && frame.kind == FrameKind::kText &&
               (fc.y + frame.y < 0 || fc.y + frame.Bottom() > DisplayHeight());
    }
};
