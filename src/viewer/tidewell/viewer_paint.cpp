// Apart from viewer_layout.cpp, so that only a library that paints links the selection's code.
#include "viewer/frame/frame_paint.h"
#include "viewer/frame/selection_paint.h"
#include "viewer/tidewell/busy_guard.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/winlayer/device_context.h"

bool ViewerPaint(Viewer& viewer, HDC dc, const RECT& update, Status& error) {
    error = viewer.laidOut ? kOk : kErrNoLayout;
    if (!viewer.laidOut) return false;
    const BusyGuard busy(viewer, error);
    if (!busy) return false;

    const PushedDc pushed(viewer, dc);
    FramePaint(viewer, update);
    SelectionPaint(viewer);
    return true;
}
