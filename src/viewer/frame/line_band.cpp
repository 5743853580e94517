#include "viewer/frame/line_band.h"

#include <algorithm>
#include <climits>

namespace {

// The end of a text object counts too, or the line would run on into the next cell of a table.
bool EndsParagraph(const FrameRecord& frame) {
    return frame.kind == FrameKind::kParagraphEnd || frame.kind == FrameKind::kTextEnd;
}

// These have no height to tell their line by, and never end one.
bool IsInLineMark(const FrameRecord& frame) {
    return frame.kind == FrameKind::kTab || frame.kind == FrameKind::kNonBreakingSpace ||
           frame.kind == FrameKind::kOptionalHyphen;
}

size_t LineStart(std::span<const FrameRecord> frames, size_t index, int middle) {
    for (; index > 0; --index) {
        const FrameRecord& before = frames[index - 1];
        if (EndsParagraph(before) || (!IsInLineMark(before) && before.Bottom() <= middle)) break;
    }
    return index;
}

size_t LineEnd(std::span<const FrameRecord> frames, size_t index, int middle) {
    for (; index < frames.size(); ++index) {
        const FrameRecord& next = frames[index];
        if (EndsParagraph(next) || (!IsInLineMark(next) && next.y >= middle)) break;
    }
    return index;
}

// The bottom of what stands directly above `frame` among the frames before its line.
int Floor(std::span<const FrameRecord> earlier, const FrameRecord& frame, int middle) {
    const auto above = std::find_if(earlier.rbegin(), earlier.rend(), [&](const FrameRecord& each) {
        return each.height > 0 && each.x <= frame.Right();
    });
    const bool found = above != earlier.rend() && above->Bottom() <= middle;
    return found && frame.x < above->Right() ? above->Bottom() : INT_MIN;
}

}  // namespace

LineBand SelectionLineBand(std::span<const FrameRecord> frames, size_t index) {
    const FrameRecord& frame = frames[index];
    const int middle = frame.y + frame.height / 2;
    const size_t start = LineStart(frames, index, middle);
    const size_t end = LineEnd(frames, index + 1, middle);

    LineBand band{frame.y, frame.Bottom()};
    for (const FrameRecord& each : frames.subspan(start, end - start)) {
        if (each.kind != FrameKind::kText) continue;
        band = {std::min(band.top, each.y), std::max(band.bottom, each.Bottom())};
    }
    band.top = std::max(band.top, Floor(frames.first(start), frame, middle));
    return band;
}
