/*
 * Answers questions about a viewer's hotspots and moves the focus among them, passing the work to
 * the hit-test, focus and list functions. Calls that need a device context hold an AcquiredDc
 * while they run and stop when it could not be had. Counting and picking by number run on a clone,
 * because they deal with the whole region and not just the part on display.
 */
#include "viewer/tidewell/hotspots.h"

#include "viewer/interaction/hit_test.h"
#include "viewer/interaction/hotspot_focus.h"
#include "viewer/interaction/hotspot_list.h"
#include "viewer/tidewell/viewer_lifecycle.h"
#include "viewer/winlayer/device_context.h"

namespace {

bool ReportHotspot(bool found, Status& error) {
    error = found ? kOk : kErrNoHotspot;
    return found;
}

}  // namespace

bool ViewerInfoAtPoint(Viewer& viewer, int x, int y, PointInfo* point, HotspotInfo* hotspot,
                       Status& error) {
    // Set first because a point off every hotspot also returns false: the code then tells that
    // case from a device context that could not be had.
    error = kOk;
    const AcquiredDc dc(viewer, error);
    PointInfo unwantedPoint;
    HotspotInfo unwantedHotspot;
    return dc && InfoAtPoint(viewer, {x, y}, point ? *point : unwantedPoint,
                             hotspot ? *hotspot : unwantedHotspot);
}

bool ViewerMoveHotspotFocus(Viewer& viewer, bool forward, Status& error) {
    const AcquiredDc dc(viewer, error);
    return dc && ReportHotspot(HotTab(viewer, forward), error);
}

bool ViewerGetFocusedHotspot(Viewer& viewer, HotspotInfo& hotspot, Status& error) {
    return ReportHotspot(HotFocusInfo(viewer, hotspot), error);
}

bool ViewerShowAllHotspots(Viewer& viewer, bool on, Status& error) {
    error = kOk;
    const AcquiredDc dc(viewer, error);
    return dc && HotShowAll(viewer, on);
}

bool ViewerInfoNthObject(Viewer& viewer, int n, HotspotInfo& hotspot, Status& error) {
    const ViewerPtr clone = ViewerClone(viewer, error);
    if (!clone) return false;
    // Declared after the clone, so it is destroyed first and lets go of the context while the
    // clone still exists.
    const AcquiredDc dc(*clone, error);
    return dc && HotGetNth(*clone, n, hotspot, error);
}

int ViewerInfoObjectCount(Viewer& viewer, Status& error) {
    const ViewerPtr clone = ViewerClone(viewer, error);
    if (!clone) return -1;
    const AcquiredDc dc(*clone, error);
    return dc ? HotCount(*clone) : -1;
}

bool ViewerSetEmbedCallback(Viewer& viewer, EmbedHostCallback callback, uint32_t data,
                            Status& error) {
    viewer.embedCallback = callback;
    viewer.embedCallbackData = data;
    error = kOk;
    return true;
}

bool ViewerGetEmbedCallback(const Viewer& viewer, EmbedHostCallback& callback, uint32_t& data,
                            Status& error) {
    callback = viewer.embedCallback;
    data = viewer.embedCallbackData;
    error = kOk;
    return true;
}
