// The part of a topic that is copied or printed.
#pragma once

#include <algorithm>
#include <cstdint>

#include "viewer/records/viewer.h"

// What is selected, or without `selection` all of the viewer's region.
inline TopicRange OutputRange(const Viewer& viewer, const SelectionRec* selection) {
    if (selection) return selection->Range();
    return {{viewer.RegionStart(), 0}, {kNoAddress, INT32_MAX}};
}

// Whether the range goes on behind this FC.
inline bool RangeContinuesAfter(const TopicRange& range, const LayoutFcRecord& fc) {
    return TopicPosition{fc.Address(), 0} < TopicPosition{range.end.fc, 0};
}

// Whether the range holds any character of a frame that has characters.
inline bool RangeMeetsFrame(const TopicRange& range, const LayoutFcRecord& fc,
                            const FrameRecord& frame) {
    return !range.IsEmpty() && TopicPosition{fc.Address(), frame.startPosition} < range.end &&
           range.start <= TopicPosition{fc.Address(), frame.lastPosition};
}

// The characters of a text frame that lie in the range, as indexes into the frame's text.
struct RunPart {
    int skipped;
    int count;
};

inline RunPart RunPartInRange(const TopicRange& range, const LayoutFcRecord& fc,
                              const FrameRecord& frame) {
    const auto index = [&](TopicPosition at, int inOtherFc) {
        if (at.fc != fc.Address()) return inOtherFc;
        const int64_t distance = int64_t{at.offset} - frame.startPosition;
        return static_cast<int>(std::clamp<int64_t>(distance, 0, frame.text.count));
    };
    const int first = index(range.start, 0);
    return {first, std::max(index(range.end, frame.text.count) - first, 0)};
}
