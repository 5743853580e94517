// The rows of pixels that a line of text takes up, so that its selection is one even bar.
#pragma once

#include <cstddef>
#include <span>

#include "viewer/records/frame_record.h"

// Relative to the FC.
struct LineBand {
    int top = 0;
    int bottom = 0;
};

// From the highest to the lowest text of the line that holds text frame `index`, but not reaching
// into the line above: the overlap would be inverted twice.
LineBand SelectionLineBand(std::span<const FrameRecord> frames, size_t index);
