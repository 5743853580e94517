/*
 * Provides the device context that a viewer measures and draws with, and brings back the earlier
 * one afterwards. Acquired contexts nest through device.depth: the outermost pair gets and
 * releases the window's context, while inner pairs save and restore its state. Pushing replaces
 * the context with a caller's, and the caller keeps the previous one for the pop. Levels must be
 * left in the reverse order of entry.
 */
#include "viewer/winlayer/device_context.h"

#include "viewer/records/viewer.h"
#include "viewer/winlayer/font_layer.h"

namespace {

constexpr int kLastSavedState = -1;

void MakeCurrent(Viewer& viewer, HDC dc) {
    viewer.device.dc = dc;
    // Without a context the last known resolution stays.
    if (dc) viewer.device.dpi = {GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
}

void EnterLevel(Viewer& viewer) {
    ++viewer.device.depth;
    SetTextColor(viewer.device.dc, viewer.textColor);
    SetBkColor(viewer.device.dc, viewer.backColor);
    FontForget(viewer);
}

// The cached fonts must not stay selected into a context that the viewer lets go of.
void LeaveLevel(Viewer& viewer) {
    SelectObject(viewer.device.dc, GetStockObject(SYSTEM_FONT));
    --viewer.device.depth;
    FontForget(viewer);
}

}  // namespace

bool HdcAcquire(Viewer& viewer, Status& error) {
    ViewerDevice& device = viewer.device;
    if (!viewer.window) {
        error = kErrNoEmbeddedWindow;
        return false;
    }
    if (device.depth > 0) {
        SaveDC(device.dc);
    } else {
        MakeCurrent(viewer, device.getDc ? device.getDc(viewer.window) : GetDC(viewer.window));
        if (!device.dc) {
            error = kErrNoDeviceContext;
            return false;
        }
    }
    EnterLevel(viewer);
    return true;
}

void HdcRelease(Viewer& viewer) {
    ViewerDevice& device = viewer.device;
    LeaveLevel(viewer);
    // LeaveLevel has already counted down, so a depth above 0 means that an outer level still uses
    // the context.
    if (device.depth > 0) {
        RestoreDC(device.dc, kLastSavedState);
        return;
    }
    if (device.releaseDc) {
        device.releaseDc(viewer.window, device.dc);
    } else {
        ReleaseDC(viewer.window, device.dc);
    }
    device.dc = nullptr;
}

HDC HdcPushDC(HDC dc, Viewer& viewer) {
    const HDC previous = viewer.device.dc;
    if (previous) SaveDC(previous);
    MakeCurrent(viewer, dc);
    EnterLevel(viewer);
    return previous;
}

void HdcPopDC(HDC previous, Viewer& viewer) {
    LeaveLevel(viewer);
    if (previous) RestoreDC(previous, kLastSavedState);
    MakeCurrent(viewer, previous);
}
