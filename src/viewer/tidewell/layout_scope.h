// What every call that lays out or moves a viewer's topic does before and after its own work.
#pragma once

#include <optional>

#include "viewer/records/viewer.h"
#include "viewer/tidewell/busy_guard.h"
#include "viewer/winlayer/device_context.h"

// Holds the busy guard and the device context. When the scope ends, an error noted on the way (an
// embedded window that could not be made) becomes the call's own, unless that has one already.
class LayoutScope {
public:
    LayoutScope(Viewer& viewer, Status& error)
        : viewer_(viewer), error_(error = kOk), busy_(viewer, error) {
        if (!busy_) return;
        viewer.pendingError = kOk;
        dc_.emplace(viewer, error);
    }
    ~LayoutScope() {
        if (error_ == kOk) error_ = viewer_.pendingError;
    }

    // False, with the reason in `error`, when the work cannot start.
    explicit operator bool() const { return dc_ && *dc_; }

private:
    Viewer& viewer_;
    Status& error_;
    BusyGuard busy_;
    std::optional<AcquiredDc> dc_;
};
