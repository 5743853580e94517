// Scroll-bar thumbs and extents. A topic is never laid out whole, so the stored sizes of its
// records stand in for their heights.
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/fcmanage/address.h"

struct LayoutFcRecord;
struct Viewer;

// Sets Viewer::estimate from a fresh layout.
void EstimateScrollRange(Viewer& viewer);

int LayoutVThumb(const Viewer& viewer);
int LayoutHThumb(const Viewer& viewer);

// The place in the region that a vertical thumb stands for; kNoAddress without a region.
RecordAddress AddressFromThumb(const Viewer& viewer, int thumb);

// How many pixels of `fc` lie above the place that the thumb stands for.
int ThumbDepthInFc(const Viewer& viewer, int thumb, const LayoutFcRecord& fc);

// The widest right edge and the row below the layout. `whole`, when given, receives that width and
// the height that the whole topic is thought to have.
SIZE FrameGetExtent(const Viewer& viewer, SIZE* whole);

// value * multiplier / divisor, giving up low bits of the last two so as to stay within 32 bits.
// When nothing is left of the divisor the result is -1, or 1 for a negative quotient.
int32_t MulDivScaled(int32_t value, int32_t multiplier, int32_t divisor);
