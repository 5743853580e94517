// The one entry through which every object is laid out, and what the kinds of object share.
#pragma once

#include <span>

#include "viewer/frame/layout_block.h"
#include "viewer/frame/packed_object.h"

// Appends the object's frames to Viewer::frames and fills the block's results. False when the
// object is damaged, nested too deeply or needs too many frames.
bool LayoutObject(Viewer& viewer, LayoutFcRecord& fc, const PackedObject& object,
                  int availableWidth, LayoutBlock& block);

// Counts one object or line. False once the FC has taken more of them than a sound one can: nested
// objects are laid out again when they move to the next line, which a file could multiply.
bool SpendLayoutStep(Viewer& viewer);

// Of the FC that is being laid out. A span is valid until the next frame is added.
int FrameCount(const Viewer& viewer);
std::span<FrameRecord> FramesBetween(Viewer& viewer, int first, int end);
std::span<FrameRecord> FramesFrom(Viewer& viewer, int first);

// Takes the frames from `first` on away again.
void DropFrames(Viewer& viewer, int first);

void MoveFrames(std::span<FrameRecord> frames, int dx, int dy);

// Hides the frames' embedded windows; all else that a frame holds goes with it.
void FreeFrameResources(Viewer& viewer, std::span<const FrameRecord> frames);
