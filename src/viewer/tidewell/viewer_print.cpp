/*
 * Prints from a clone of the viewer, so that the colours, flags and layout used for the page never
 * touch what is on screen.
 */
#include "viewer/tidewell/viewer_print.h"

#include "viewer/output/print_topic.h"
#include "viewer/tidewell/selection.h"
#include "viewer/tidewell/viewer_lifecycle.h"
#include "viewer/winlayer/device_context.h"

namespace {

constexpr int kScreenDpi = 96;

WrapShape ScaledToDevice(WrapShape shape, HDC dc) {
    const auto scale = [dc](LONG& x, LONG& y) {
        // Shapes are given in pixels at 96 per inch: an x of 48 becomes 48 * 600 / 96 = 300 on a
        // 600 dpi device.
        x = MulDiv(x, GetDeviceCaps(dc, LOGPIXELSX), kScreenDpi);
        y = MulDiv(y, GetDeviceCaps(dc, LOGPIXELSY), kScreenDpi);
    };
    scale(shape.bounds.left, shape.bounds.top);
    scale(shape.bounds.right, shape.bounds.bottom);
    for (POINT& point : shape.left) scale(point.x, point.y);
    for (POINT& point : shape.right) scale(point.x, point.y);
    return shape;
}

void PrepareForPrinting(Viewer& clone, const Viewer& viewer, HDC dc) {
    if (viewer.wrapShape) clone.wrapShape = ScaledToDevice(*viewer.wrapShape, dc);
    clone.flags.printing = true;
    clone.flags.clipLines = false;
    clone.textColor = RGB(0, 0, 0);
    clone.backColor = RGB(255, 255, 255);
}

}  // namespace

bool ViewerPrint(Viewer& viewer, bool selectionOnly, const PrintJob& job, Status& error) {
    if (selectionOnly && !ViewerHasSelection(viewer)) {
        error = kErrNoSelection;
        return true;
    }
    error = kErrNoEmbeddedWindow;
    if (!viewer.window) return false;
    const ViewerPtr clone = ViewerClone(viewer, error);
    if (!clone) return false;

    PrepareForPrinting(*clone, viewer, job.dc);
    // Declared after the clone, and so undone before the clone is destroyed.
    const PushedDc pushed(*clone, job.dc);
    // The selection is taken from the original viewer, since a clone has none.
    error = PrintTopic(*clone, selectionOnly ? &*viewer.selection : nullptr, job);
    // An error left pending on the clone fails the job even when PrintTopic itself reports
    // success.
    if (error == kOk) error = clone->pendingError;
    return error == kOk;
}
