/*
 * Answers an image window's hotspot messages and paints its marks. The message functions only
 * change the focus, the show-all flag and the set of hit regions in ImageWindowData, and
 * invalidate what those changes affect. The marks themselves appear when ImageWindowDrawHotspots
 * next runs and reads that state. Most helpers use data.hotspots unchecked, so the two entry
 * points test it first.
 */
#include "viewer/imagewnd/hotspot_messages.h"

#include <algorithm>
#include <utility>

#include "viewer/winlayer/gdi_scope.h"

namespace {

constexpr int kMarkPenWidth = 3;
// Must cover what TraceShape adds: a pen 3 pixels wide, centred on a line just outside the bounds.
constexpr int kMarkReach = 5;  // beyond an item's bounds
constexpr COLORREF kRegionColor = RGB(128, 0, 0);
constexpr COLORREF kHotspotColor = RGB(0, 0, 255);

const HotspotItem* FocusedItem(const ImageWindowData& data) {
    return data.hotspots && data.focus ? HotspotMapGetItem(*data.hotspots, *data.focus) : nullptr;
}

void ImageHotspotInvalidate(HWND window, const HotspotItem* item) {
    if (!item) return;
    RECT area = item->bounds;
    InflateRect(&area, kMarkReach, kMarkReach);
    InvalidateRect(window, &area, FALSE);
}

// For kEmbedHotspotAtPoint the left and top of info->rect are input, the point to look up.
// DescribeHotspot later overwrites them with the bounds. Other values of `which` are an index,
// apart from the focus request.
const HotspotItem* ItemAskedFor(const ImageWindowData& data, int which, const HotspotInfo* info) {
    if (which == kEmbedFocusedHotspot) return FocusedItem(data);
    if (which != kEmbedHotspotAtPoint) return HotspotMapGetItem(*data.hotspots, which);
    return info ? HotspotMapFindAt(*data.hotspots, {info->rect.left, info->rect.top}) : nullptr;
}

bool DescribeHotspot(const ImageWindowData& data, int which, HotspotInfo* info) {
    const HotspotItem* item = ItemAskedFor(data, which, info);
    // Without `info` the answer is only whether the item exists.
    if (!item || !info) return item != nullptr;
    info->kind = item->kind;
    info->rect = item->bounds;
    info->neededSize = std::ssize(item->data);
    if (item->kind == HotspotKind::kJump || item->kind == HotspotKind::kPopup)
        info->target = ByteReader(item->data).I32();
    // The data is copied whole or not at all. neededSize is set in either case, so a caller can
    // ask again with a large enough buffer.
    if (info->buffer && info->bufferSize >= info->neededSize)
        std::ranges::copy(item->data, info->buffer);
    return true;
}

// The client area in the window's own coordinates, cut down to what lies within the parent's
// client area.
RECT VisibleArea(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    if (const HWND parent = GetParent(window)) {
        RECT parentArea{};
        GetClientRect(parent, &parentArea);
        MapWindowPoints(parent, window, reinterpret_cast<POINT*>(&parentArea), 2);
        IntersectRect(&area, &area, &parentArea);
    }
    return area;
}

std::optional<int> ImageHotspotNextVisible(const ImageWindowData& data, bool forward) {
    const HotspotMap& map = *data.hotspots;
    const RECT visible = VisibleArea(data.window);
    const int step = forward ? 1 : -1;
    // Without a focus the search starts just outside the range, so the first index tried is 0 or
    // indexEnd - 1. It does not wrap: with indexEnd 3 and the focus at 2, a step forward finds
    // nothing.
    const int from = data.focus.value_or(forward ? -1 : map.indexEnd);
    for (int index = from + step; index >= 0 && index < map.indexEnd; index += step) {
        const HotspotItem* item = HotspotMapGetItem(map, index);
        RECT shared{};
        // Regions share the index with hotspots and are passed over. Empty bounds never intersect,
        // so such an item cannot get the focus.
        if (item && item->layer != kRegionLayer && IntersectRect(&shared, &item->bounds, &visible))
            return index;
    }
    return std::nullopt;
}

// The old item is invalidated before the focus changes and the new one after it, or one of the two
// marks would not be repainted. Requests other than a step clear the focus.
bool MoveFocus(ImageWindowData& data, WPARAM request) {
    ImageHotspotInvalidate(data.window, FocusedItem(data));
    const bool showAll = request == kEmbedFocusShowAll;
    if (std::exchange(data.showAllHotspots, showAll) != showAll)
        InvalidateRect(data.window, nullptr, FALSE);

    const bool steps = request == kEmbedFocusForward || request == kEmbedFocusBackward;
    data.focus =
        steps ? ImageHotspotNextVisible(data, request == kEmbedFocusForward) : std::nullopt;
    ImageHotspotInvalidate(data.window, FocusedItem(data));
    return data.focus.has_value();
}

// The number is kept even when there is no map or no such region yet. Drawing skips it until there
// is one, and the bounds come back empty.
bool MarkHit(ImageWindowData& data, int number, RECT* bounds) {
    data.hitRegions.insert(number);
    const HotspotItem* region =
        data.hotspots ? HotspotMapNthRegion(*data.hotspots, number) : nullptr;
    ImageHotspotInvalidate(data.window, region);
    if (bounds) *bounds = region ? region->bounds : RECT{};
    return true;
}

void ClearHits(ImageWindowData& data) {
    if (!std::exchange(data.hitRegions, {}).empty()) InvalidateRect(data.window, nullptr, FALSE);
}

void TraceShape(HDC dc, const HotspotItem& item) {
    const RECT& box = item.bounds;
    if (const auto* polygon = std::get_if<HotspotPolygon>(&item.shape)) {
        Polygon(dc, polygon->data(), std::ssize(*polygon));
    } else {
        // Rectangle leaves out its right and bottom edges, so a box from 10 to 20 gets lines at 9
        // and 20, just outside. Circles are marked by their bounding box too.
        Rectangle(dc, box.left - 1, box.top - 1, box.right + 1, box.bottom + 1);
    }
}

void ImageHotspotDrawOutline(HDC dc, const HotspotItem* item, bool region, bool invert) {
    if (!item || (!region && item->layer == kRegionLayer)) return;
    // Declared before `saved`, so the DC is restored, and the pen no longer selected, before the
    // pen is deleted.
    const GdiPtr<HPEN> pen(
        CreatePen(PS_SOLID, kMarkPenWidth, region ? kRegionColor : kHotspotColor));
    if (!pen) {
        InvertRect(dc, &item->bounds);
        return;
    }
    const SavedDcState saved(dc);
    // R2_NOT ignores the pen's colour and inverts the band together with the filled interior. The
    // second, thin trace then turns the middle of the band back. With R2_COPYPEN it is a black
    // line within the colour.
    SetROP2(dc, invert ? R2_NOT : R2_COPYPEN);
    SelectObject(dc, GetStockObject(invert ? WHITE_BRUSH : NULL_BRUSH));
    SelectObject(dc, pen.get());
    TraceShape(dc, *item);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    TraceShape(dc, *item);
}

void DrawOutlines(HDC dc, const ImageWindowData& data, POINT origin) {
    const HotspotMap& map = *data.hotspots;
    const bool invert = data.options.invertMarks;
    const SavedDcState saved(dc);
    OffsetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    // Runs downwards so that lower indexes are drawn on top. MoveFocus drops the focus when it
    // shows all hotspots, so no item is inverted twice, which would undo its mark.
    for (int index = map.indexEnd - 1; data.showAllHotspots && index >= 0; --index)
        ImageHotspotDrawOutline(dc, HotspotMapGetItem(map, index), false, invert);
    ImageHotspotDrawOutline(dc, FocusedItem(data), false, invert);
    for (const int number : data.hitRegions)
        ImageHotspotDrawOutline(dc, HotspotMapNthRegion(map, number), true, invert);
}

}  // namespace

LRESULT ImageWindowHotspotMessage(ImageWindowData& data, UINT message, WPARAM wParam,
                                  LPARAM lParam) {
    const int number = static_cast<int>(wParam);
    switch (message) {
        case EWIN_HOTSPOTINFO:
            return data.hotspots &&
                   DescribeHotspot(data, number, reinterpret_cast<HotspotInfo*>(lParam));
        case EWIN_FOCUS: return data.hotspots && MoveFocus(data, wParam);
        case EWIN_HOTSPOTCOUNT: return data.hotspots ? data.hotspots->hotspotCount : 0;
        case EWIN_HITRECT: return MarkHit(data, number, reinterpret_cast<RECT*>(lParam));
        case EWIN_CLEARHITS: ClearHits(data); return 0;
        default: return 0;
    }
}

void ImageWindowDrawHotspots(HDC dc, const ImageWindowData& data, const RECT& rect) {
    if (data.hotspots) DrawOutlines(dc, data, {rect.left, rect.top});
    // Comes last, so the highlight inverts the outlines as well.
    if (data.highlighted) InvertRect(dc, &rect);
}
