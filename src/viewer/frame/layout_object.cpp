/*
 * Passes a packed object to the layout code for its kind and brings the outcome into one form: a
 * range of frames, a size and a next position in the block. The frames go to the end of the
 * viewer's one list and are addressed by index, so an object's frames are those between the counts
 * taken before and after its layout. Inline and floating objects come through here again, one
 * level deeper.
 */
#include "viewer/frame/layout_object.h"

#include <algorithm>

#include "viewer/frame/picture_frames.h"
#include "viewer/frame/table_layout.h"
#include "viewer/frame/text_layout.h"
#include "viewer/frame/window_frames.h"

namespace {

constexpr int kMaxLayoutSteps = 10'000;

bool LayoutByKind(Viewer& viewer, LayoutFcRecord& fc, const PackedObject& object,
                  int availableWidth, LayoutBlock& block) {
    switch (object.Kind()) {
        case ObjectKind::kText:
            return LayoutTextObject(viewer, fc, object.data, availableWidth, block);
        case ObjectKind::kPicture: return LayoutBitmapObject(viewer, object.data, block);
        case ObjectKind::kTable:
            return LayoutTableObject(viewer, fc, object.data, availableWidth, block);
        case ObjectKind::kWindow: return LayoutWindowObject(viewer, fc, object.data, block);
        case ObjectKind::kOther: break;
    }
    // An object of another kind is no failure: it adds no frames, and its next position stays at
    // its own position.
    return true;
}

void MeasureFrames(std::span<const FrameRecord> frames, LayoutBlock& block) {
    for (const FrameRecord& frame : frames) {
        block.width = std::max(block.width, frame.Right());
        block.height = std::max(block.height, frame.Bottom());
    }
}

}  // namespace

bool LayoutObject(Viewer& viewer, LayoutFcRecord& fc, const PackedObject& object,
                  int availableWidth, LayoutBlock& block) {
    if (block.depth > kMaxObjectDepth || !SpendLayoutStep(viewer)) return false;
    block.firstFrame = FrameCount(viewer);
    block.width = block.height = 0;
    block.nextPosition = block.position;
    if (!LayoutByKind(viewer, fc, object, availableWidth, block)) return false;

    block.endFrame = FrameCount(viewer);
    const std::span<FrameRecord> frames = FramesFrom(viewer, block.firstFrame);
    // A kind that sets no size is measured by its frames' furthest edges. This must precede the
    // move: at x 10, an object 100 wide would measure 110.
    if (block.width == 0 && block.height == 0) MeasureFrames(frames, block);
    MoveFrames(frames, block.x, block.y);
    return true;
}

// The count goes up even on failure; step 10,000 still succeeds and the next one does not.
bool SpendLayoutStep(Viewer& viewer) { return ++viewer.layoutSteps <= kMaxLayoutSteps; }

int FrameCount(const Viewer& viewer) { return static_cast<int>(viewer.frames.size()); }

std::span<FrameRecord> FramesBetween(Viewer& viewer, int first, int end) {
    return std::span(viewer.frames).subspan(first, end - first);
}

std::span<FrameRecord> FramesFrom(Viewer& viewer, int first) {
    return std::span(viewer.frames).subspan(first);
}

void DropFrames(Viewer& viewer, int first) {
    // The windows must be released while the records that name them still exist.
    FreeFrameResources(viewer, FramesFrom(viewer, first));
    viewer.frames.resize(first);
}

void MoveFrames(std::span<FrameRecord> frames, int dx, int dy) {
    for (FrameRecord& frame : frames) {
        frame.x += dx;
        frame.y += dy;
    }
}

void FreeFrameResources(Viewer& viewer, std::span<const FrameRecord> frames) {
    for (const FrameRecord& frame : frames) {
        if (frame.kind == FrameKind::kWindow) FreeWindowFrame(viewer, frame);
    }
}
