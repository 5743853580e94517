/*
 * Lays a topic out in its window, drops that layout again and reports its size. Layout needs a
 * window and a position set by an earlier jump, and it records the display rectangle on the viewer
 * before the engine runs.
 */
#include "viewer/tidewell/viewer_layout.h"

#include <algorithm>

#include "viewer/frame/layout_engine.h"
#include "viewer/frame/layout_fc.h"
#include "viewer/frame/scroll_estimate.h"
#include "viewer/tidewell/layout_scope.h"
#include "viewer/tidewell/viewer_reserved.h"
#include "viewer/winlayer/font_layer.h"

namespace {

RECT ClientArea(const Viewer& viewer) {
    RECT area{};
    GetClientRect(viewer.window, &area);
    // A wrap shape can only shorten the area: a 600 high window with a shape ending at 450 gives
    // 450.
    if (viewer.wrapShape) area.bottom = std::min(area.bottom, viewer.wrapShape->bounds.bottom);
    return area;
}

}  // namespace

bool ViewerLayoutTopic(Viewer& viewer, const RECT* display, Status& error) {
    if (viewer.position.address == kNoAddress || !viewer.window) {
        // A missing window is reported ahead of a missing topic.
        error = viewer.window ? kErrNoLayout : kErrNoWindow;
        return false;
    }
    const LayoutScope scope(viewer, error);
    if (!scope) return false;
    viewer.display = display ? *display : ClientArea(viewer);
    ViewerLayoutNotify(viewer.title, viewer.window, 1);
    const bool laidOut = LayoutTopic(viewer, false, error);
    // Sent after a failed layout too, so that the phases stay paired.
    ViewerLayoutNotify(viewer.title, viewer.window, 0);
    return laidOut;
}

void ViewerClearLayout(Viewer& viewer) {
    Status ignored = kOk;
    // While another call runs on the viewer, nothing is cleared and the caller is not told.
    const BusyGuard busy(viewer, ignored);
    if (!busy) return;
    viewer.wrapShape.reset();
    FontCacheFlush(viewer);
    FrameTerm(viewer);
    TopicFreeInfo(viewer.topic);
    viewer.bitmapCache.reset();
    viewer.laidOut = viewer.atTop = viewer.atEnd = false;
    viewer.selection.reset();
}

SIZE ViewerGetContentSize(const Viewer& viewer) { return FrameGetExtent(viewer, nullptr); }

SIZE ViewerGetScrollExtent(const Viewer& viewer) {
    SIZE whole{};
    // The extent of the whole region comes back through the pointer; the returned size is that of
    // the laid-out part.
    FrameGetExtent(viewer, &whole);
    return whole;
}
