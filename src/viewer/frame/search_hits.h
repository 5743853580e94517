// Turns the entries of a viewer's highlight array into rectangles on its frames, and draws them.
// The calls that measure or draw expect the viewer's device context to be acquired.
#pragma once

#include "engine/fcmanage/address.h"

struct FrameRecord;
struct LayoutFcRecord;
struct Viewer;

// The number of entries in the attached array; 0 without one.
int HitEntryCount(const Viewer& viewer);

// Whether the address is that of one of the FC's characters.
bool FcHoldsAddress(const LayoutFcRecord& fc, TextAddress address);

// Gives the frames of one FC, or of every laid-out FC, the rectangles of the hits on them.
void HitComputeFrameRects(Viewer& viewer, LayoutFcRecord& fc);
void HitComputeRects(Viewer& viewer);

// Drops the rectangles again; embedded windows that had one are told.
void HitFreeFrameRects(LayoutFcRecord& fc);
void HitFreeRects(Viewer& viewer);

// Draw a frame's rectangles with the highlight brush and mode, or invert them. (x, y) is the origin
// of the frame's FC in client coordinates. Neither draws while printing.
void HitDrawObjectRects(Viewer& viewer, const FrameRecord& frame, int x, int y);
void HitInvertObjectRects(Viewer& viewer, const FrameRecord& frame, int x, int y);
