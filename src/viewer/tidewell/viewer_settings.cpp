/*
 * Keeps a viewer's drawing settings in its record, where layout and drawing find them. Most
 * setters only store a value, but a new font table or zoom also flushes the font cache, so that no
 * font made under the old setting is used again. Only a zoom change lays the topic out at once,
 * and it goes back to the old zoom if that fails.
 */
#include "viewer/tidewell/viewer_settings.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/title/font_table.h"
#include "viewer/frame/layout_engine.h"
#include "viewer/tidewell/layout_scope.h"
#include "viewer/winlayer/font_layer.h"

namespace {

constexpr int kMinZoom = 20;
constexpr int kMaxZoom = 500;
constexpr size_t kMinShapePoints = 3;
constexpr size_t kMaxShapePoints = 32767;

// The order of the tests decides the code: 600 gives kErrBadArgument and the present zoom
// kErrUnchanged, even while the viewer is busy. 20 and 500 themselves pass.
Status CheckZoom(const Viewer& viewer, int percent) {
    if (percent < kMinZoom || percent > kMaxZoom) return kErrBadArgument;
    if (percent == viewer.zoom) return kErrUnchanged;
    return viewer.busy ? kErrBusy : kOk;
}

}  // namespace

COLORREF ViewerSetBackColor(Viewer& viewer, COLORREF color) {
    return std::exchange(viewer.backColor, color);
}

COLORREF ViewerSetTextColor(Viewer& viewer, COLORREF color) {
    return std::exchange(viewer.textColor, color);
}

FontTable* ViewerSetFontTable(Viewer& viewer, FontTable* table) {
    // A table without character maps leaves charMap null, just as no table does.
    viewer.charMap = table && !table->charMaps.empty() ? table->charMaps.front() : nullptr;
    FontCacheFlush(viewer);
    return std::exchange(viewer.fontTable, table);
}

FontTable* ViewerGetFontTable(const Viewer& viewer) { return viewer.fontTable; }

void ViewerSetKerningThreshold(Viewer& viewer, int points) {
    viewer.kerningThreshold = std::max(points, 0);
}

int ViewerGetKerningThreshold(const Viewer& viewer) { return viewer.kerningThreshold; }

// A zoom that cannot be laid out is not kept: the topic is laid out again as it was.
bool ViewerSetZoom(Viewer& viewer, int percent, Status& error) {
    error = CheckZoom(viewer, percent);
    if (error != kOk) return false;
    // With nothing laid out, the next layout takes the zoom.
    if (!viewer.laidOut) {
        viewer.zoom = percent;
        FontCacheFlush(viewer);
        return true;
    }

    const LayoutScope scope(viewer, error);
    if (!scope) return false;
    // Taken before the zoom changes, because the failure path below returns to this state.
    const LayoutMark mark(viewer);
    const int previous = std::exchange(viewer.zoom, percent);
    FontCacheFlush(viewer);
    InvalidateRect(viewer.window, nullptr, TRUE);
    if (LayoutTopic(viewer, true, error)) return true;

    viewer.zoom = previous;
    FontCacheFlush(viewer);
    // The second layout has its own status, so `error` still tells why the new zoom failed. The
    // mark goes back only onto a layout that succeeded.
    Status ignored = kOk;
    if (LayoutTopic(viewer, true, ignored)) mark.Restore(viewer);
    return false;
}

int ViewerGetZoom(const Viewer& viewer) { return viewer.zoom; }

Viewer& ViewerSetLineClipping(Viewer& viewer, bool on) {
    viewer.flags.clipLines = on;
    return viewer;
}

void ViewerSetFlag2(Viewer& viewer, bool on) { viewer.flags.hostFlag = on; }

bool ViewerSetWrapShape(Viewer& viewer, const WrapPolygon* polygon, Status& error) try {
    // The old shape goes first, so a refused polygon leaves no shape at all.
    viewer.wrapShape.reset();
    error = kOk;
    if (!polygon) return true;
    if (polygon->points.size() < kMinShapePoints || polygon->points.size() > kMaxShapePoints) {
        error = kErrBadWrapShape;
        return false;
    }
    viewer.wrapShape = MakeWrapShape(polygon->bounds, polygon->points);
    return true;
} catch (const std::bad_alloc&) {
    error = kErrOutOfMemory;
    return false;
}
