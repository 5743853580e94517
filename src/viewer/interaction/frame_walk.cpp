/*
 * Walks the FCs and the frames in each, forwards or through a reversed view, until the predicate
 * accepts a frame.
 */
#include "viewer/interaction/frame_walk.h"

#include <ranges>

namespace {

template <typename Fcs>
FramePlace Walk(Fcs&& fcs, FramePlace from, int step,
                const std::function<bool(FramePlace)>& accept) {
    // FCs are passed over until the starting one comes up; without a start, the walk begins at
    // once.
    bool begun = !from;
    for (LayoutFcRecord& fc : fcs) {
        begun = begun || &fc == from.fc;
        if (!begun) continue;
        const int count = static_cast<int>(fc.frames.size());
        const int edge = step > 0 ? 0 : count - 1;
        // The starting frame itself is not offered. From index 2 of 3 going forward, i starts at
        // 3, the loop ends, and the next FC begins at its edge, 0.
        for (int i = &fc == from.fc ? from.index + step : edge; i >= 0 && i < count; i += step) {
            if (accept({&fc, i})) return {&fc, i};
        }
    }
    return {};
}

}  // namespace

FramePlace FindFrame(Viewer& viewer, FramePlace from, bool forward,
                     const std::function<bool(FramePlace)>& accept) {
    return forward ? Walk(viewer.fcs, from, 1, accept)
                   : Walk(std::views::reverse(viewer.fcs), from, -1, accept);
}
