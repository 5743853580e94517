// Converts between the character positions of a frame and distances from its left edge. Both calls
// expect the viewer's device context to be acquired, and may select the frame's font.
#pragma once

#include <cstdint>

#include "viewer/records/viewer.h"

// The width of what the frame shows before `position`: 0 up to its start, all of it past its end.
int FrameWidthBefore(Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame,
                     int32_t position);

enum class Rounding {
    kDown,     // the character under the point
    kNearest,  // the nearer of its two boundaries
};

// The position at `x`, in client coordinates.
int32_t FrameCharAtX(Viewer& viewer, int x, const LayoutFcRecord& fc, const FrameRecord& frame,
                     Rounding rounding);
