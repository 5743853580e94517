/*
 * Builds up the hotspot map that hangs off an image window's data. A map comes into being through
 * ImageWindowBeginHotspots, with its extent and room for a count, and items can be appended only
 * after that. A hotspot list replaces the map instead, after taking over copies of the items
 * gathered so far, such as the macro that covers the window.
 */
#include "viewer/imagewnd/image_hotspots.h"

#include <algorithm>
#include <utility>

#include "viewer/imagewnd/image_window_data.h"
#include "viewer/imagewnd/ply2.h"

namespace {

constexpr SIZE kExtentBeforeLoading{32000, 32000};

bool Append(HWND window, HotspotItem item) {
    ImageWindowData* data = ImageWindowDataOf(window);
    if (!data || !data->hotspots) return false;
    // New items go behind all indexes in use, whatever index the caller set.
    item.index = data->hotspots->indexEnd;
    return HotspotMapAddItem(*data->hotspots, std::move(item));
}

void CopyHotspots(const HotspotMap& from, HotspotMap& to) {
    for (int index = 0; index < from.indexEnd; ++index) {
        const HotspotItem* original = HotspotMapGetItem(from, index);
        if (!original) continue;
        HotspotItem item = *original;
        // Cuts the copy to the list's extent: a macro of 32000 by 32000 over a list for 640 by 480
        // ends at 640 and 480.
        item.bounds.right = std::min(item.bounds.right, to.extent.cx);
        item.bounds.bottom = std::min(item.bounds.bottom, to.extent.cy);
        // Taking the index of one of the list's hotspots would put that out of the keyboard's
        // reach.
        if (HotspotMapGetItem(to, index)) item.index = std::max(to.indexEnd, from.indexEnd);
        // If index 0 is taken, with 1 index in `from` and 3 in `to`, the copy gets max(3, 1) = 3
        // and the map grows to 4.
        HotspotMapGrowIndex(to, item.index + 1);
        HotspotMapAddItem(to, std::move(item));
    }
}

}  // namespace

bool ImageWindowBeginHotspots(HWND window, int count, SIZE size) {
    ImageWindowData* data = ImageWindowDataOf(window);
    if (!data || data->IsPrinting()) return false;
    if (data->hotspots) {
        // A map made by ImageWindowAddMacro has a provisional extent, which gives way here to the
        // size passed in.
        HotspotMapSetExtent(*data->hotspots, size);
        HotspotMapGrowIndex(*data->hotspots, data->hotspots->indexEnd + count);
    } else {
        data->hotspots = HotspotMapCreate(size, kFirstHotspotLayer, count);
    }
    return true;
}

bool ImageWindowAddHotspot(HWND window, bool region, const RECT& bounds, HotspotKind kind,
                           ByteSpan data) {
    return Append(window, {.layer = region ? kRegionLayer : kFirstHotspotLayer,
                           .bounds = bounds,
                           .kind = kind,
                           .data = Bytes(data.begin(), data.end())});
}

void ImageWindowAddMacro(HWND window, std::string_view macro) {
    if (!ImageWindowBeginHotspots(window, 1, kExtentBeforeLoading)) return;
    Append(window, {.bounds = {0, 0, kExtentBeforeLoading.cx, kExtentBeforeLoading.cy},
                    .kind = HotspotKind::kMacro,
                    .data = ByteWriter().CString(macro).Release(),
                    .coversWindow = true});
}

void ImageWindowSetHotspots(HWND window, ByteSpan list) {
    ImageWindowData* data = ImageWindowDataOf(window);
    if (!data || data->IsPrinting()) return;
    std::optional<HotspotMap> map = HotspotMapParsePly2(list);
    // The copying has to come before the assignment, which drops the old map.
    if (map && data->hotspots) CopyHotspots(*data->hotspots, *map);
    data->hotspots = std::move(map);
}
