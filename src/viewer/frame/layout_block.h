// What the layout of every kind of object is given and hands back, and how it adds its frames.
#pragma once

#include <cstdint>
#include <utility>

#include "viewer/records/viewer.h"

// An FC that needs more frames than this cannot be laid out.
inline constexpr size_t kMaxFramesPerFc = 915;

struct LayoutBlock {
    int firstFrame = 0;  // the object's frames are [firstFrame, endFrame) of Viewer::frames
    int endFrame = 0;    // set by LayoutObject
    int x = 0;           // objects lay themselves out at (0, 0); LayoutObject moves them here
    int y = 0;
    // Out. For an object that leaves both 0, LayoutObject measures the frames.
    int width = 0;
    int height = 0;
    int32_t position = 0;                   // the object's first character position within the FC
    int32_t nextPosition = 0;               // out
    int32_t pendingPosition = kNoPosition;  // of zero-width commands that no frame covers yet
    int depth = 0;                          // how many objects enclose this one

    // The first position of a frame that starts at `start`; it takes over the pending commands.
    int32_t TakeFirstPosition(int32_t start) {
        const int32_t pending = std::exchange(pendingPosition, kNoPosition);
        return pending != kNoPosition ? pending : start;
    }
};

// Adds a frame to the FC that is being laid out; false when that is full.
inline bool AppendFrame(Viewer& viewer, FrameRecord frame) {
    if (viewer.frames.size() >= kMaxFramesPerFc) return false;
    viewer.frames.push_back(std::move(frame));
    return true;
}
