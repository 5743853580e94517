// Laying out and discarding single FCs. Laying out expects the device context to be acquired.
#pragma once

#include <cstddef>

#include "viewer/records/viewer.h"

enum class PoolEnd { kHead, kTail };
enum class LayoutPurpose { kDisplay, kCopying };

// Lays `record` out at the display's width and adds it to the viewer's FCs with its top at `y`.
// Null when the record is damaged, or needs too many frames or too much memory.
LayoutFcRecord* LayoutFc(Viewer& viewer, FcRecordPtr record, int y, PoolEnd end,
                         LayoutPurpose purpose = LayoutPurpose::kDisplay);

// Removes an FC from the viewer, and with it any hotspot focus that it holds.
void DiscardLayoutFc(Viewer& viewer, LayoutFcRecord& fc);

// Discards every FC; hotspot serials start again.
void LayoutDiscardFrames(Viewer& viewer);

// Also closes the embedded windows: the end of a viewer's life.
void FrameTerm(Viewer& viewer);

// The record that a walk may not go before (backward) or onto (forward), so that it stays within
// the region shown; kNoAddress when only the topic's ends bound it.
RecordAddress GetNavigationLimit(const Viewer& viewer, bool backward);

// The neighbour of `record` within the region shown; null with 1011 when there is none.
FcRecordPtr FetchAdjacentInRegion(const Viewer& viewer, const FcRecord& record, bool forward,
                                  Status& error);
