// Searches the laid-out frames in reading order, or against it, across the ends of FCs.
#pragma once

#include <functional>

#include "viewer/records/viewer.h"

// A laid-out frame. Without an FC it stands for no frame.
struct FramePlace {
    LayoutFcRecord* fc = nullptr;
    int index = kNoFrame;

    explicit operator bool() const { return fc != nullptr; }
    const FrameRecord& Frame() const { return fc->frames[index]; }
};

// The nearest frame after (or before) `from` that `accept` takes. From no frame, the search begins
// with the very first (or last) one.
FramePlace FindFrame(Viewer& viewer, FramePlace from, bool forward,
                     const std::function<bool(FramePlace)>& accept);
