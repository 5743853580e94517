// Moving the frames of a complete line to their places.
#include <algorithm>

#include "viewer/frame/layout_object.h"
#include "viewer/frame/line_layout.h"

// The order matters: the tab moves and the cut spaces settle where the text ends, and only then is
// the free space for the justification known. Frames of floating objects have onLine unset and
// keep their places.
void LineLayout::Arrange(LineResult result) {
    for (const TabMove& move : tabMoves_) {
        MoveFrames(FramesBetween(viewer_, move.firstFrame, move.endFrame), move.dx, 0);
    }
    if (lastTextFrame_ >= 0 && flow_.format.justification != Justification::kLeft) {
        CutTrailingSpaces(viewer_.frames[lastTextFrame_]);
    }
    const int dx = state_.shapeShift + JustificationShift();
    for (FrameRecord& frame : FramesFrom(viewer_, firstFrame_)) {
        if (frame.onLine) frame.x += dx;
    }
    flow_.y += Advance(AlignOnBaseline(), result);
}

// The frame still covers the positions of the spaces; it only stops showing them.
void LineLayout::CutTrailingSpaces(FrameRecord& frame) {
    // For text of spaces alone, find_last_not_of gives npos, and adding 1 wraps to a count of 0.
    // "ab  " gives 2.
    frame.text.count = flow_.fc.TextOf(frame).find_last_not_of(' ') + 1;
    const int width = flow_.Measure(frame.text.fontId, flow_.fc.TextOf(frame));
    state_.penX -= frame.width - width;
    frame.width = width;
}

int LineLayout::JustificationShift() const {
    // With the pen at 300 and the right edge at 400, the free space is 100: centred text moves by
    // 50, right-aligned text by 100. An overfull line does not move.
    const int freeSpace = std::max(-Overhang(), 0);
    switch (flow_.format.justification) {
        case Justification::kLeft: return 0;
        case Justification::kCenter: return freeSpace / 2;
        default: return freeSpace;
    }
}

// Returns the height of what the line holds.
int LineLayout::AlignOnBaseline() {
    const std::span<FrameRecord> frames = FramesFrom(viewer_, firstFrame_);
    Rise line;
    for (const FrameRecord& frame : frames) {
        if (frame.onLine) line.Include({frame.ascent, frame.height - frame.ascent});
    }
    for (FrameRecord& frame : frames) {
        if (frame.onLine) frame.y = flow_.y + line.ascent - frame.ascent;
    }
    return line.Height();
}

// A negative spacing is an exact height, unless the line holds an object: -20 advances by 20
// whatever the text's height. A positive one is a minimum: 20 with content of 14 gives 20, but
// extra spacing of 10 makes it 24. A line without height that gives way to a floating object takes
// no room.
int LineLayout::Advance(int contentHeight, LineResult result) const {
    const bool floatComesNext = !flow_.waitingFloats.empty() && !flow_.activeFloat;
    if (contentHeight == 0 && floatComesNext) return 0;

    const int spacing = flow_.format.lineSpacing;
    if (spacing < 0 && !state_.hasObject) return -spacing;
    const int advance = std::max({spacing, contentHeight + state_.extraSpacing, 0});
    const bool isEmptyLine = advance == 0 && result != LineResult::kTextEnd;
    return isEmptyLine ? flow_.LineHeight(state_.cursor.fontId) : advance;
}
