// The device context that a viewer measures and draws with (Viewer::device). Every change of
// context forgets the selected font.
#pragma once

#include <windows.h>

#include "engine/common/status.h"

struct Viewer;

// Takes the window's context, or saves the one already held; calls nest. False with 1036 (no
// window) or 1002; `error` is left alone on success.
bool HdcAcquire(Viewer& viewer, Status& error);
void HdcRelease(Viewer& viewer);

// Puts a caller's context in the place of the viewer's own; the result is for HdcPopDC.
HDC HdcPushDC(HDC dc, Viewer& viewer);
void HdcPopDC(HDC previous, Viewer& viewer);

// HdcAcquire for one scope.
class AcquiredDc {
public:
    AcquiredDc(Viewer& viewer, Status& error) : viewer_(viewer), held_(HdcAcquire(viewer, error)) {}
    ~AcquiredDc() {
        if (held_) HdcRelease(viewer_);
    }
    AcquiredDc(const AcquiredDc&) = delete;
    AcquiredDc& operator=(const AcquiredDc&) = delete;

    explicit operator bool() const { return held_; }

private:
    Viewer& viewer_;
    bool held_;
};

// HdcPushDC for one scope.
class PushedDc {
public:
    PushedDc(Viewer& viewer, HDC dc) : viewer_(viewer), previous_(HdcPushDC(dc, viewer)) {}
    ~PushedDc() { HdcPopDC(previous_, viewer_); }
    PushedDc(const PushedDc&) = delete;
    PushedDc& operator=(const PushedDc&) = delete;

private:
    Viewer& viewer_;
    HDC previous_;
};
