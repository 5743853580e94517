// Keeps a viewer from being entered again while it lays out, scrolls or paints.
#pragma once

#include "viewer/records/viewer.h"

class BusyGuard {
public:
    // False, with 1041 in `error`, when another call is already running on the viewer.
    BusyGuard(Viewer& viewer, Status& error)
        : viewer_(viewer), entered_(InterlockedExchange(&viewer.busy, 1) == 0) {
        if (!entered_) error = kErrBusy;
    }
    ~BusyGuard() {
        if (entered_) InterlockedExchange(&viewer_.busy, 0);
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    explicit operator bool() const { return entered_; }

private:
    Viewer& viewer_;
    bool entered_;
};
