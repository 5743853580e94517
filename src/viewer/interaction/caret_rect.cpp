#include "viewer/frame/text_position.h"
#include "viewer/interaction/caret.h"

namespace {

constexpr LONG kFarOutside = 10000;

// The frame at a boundary between two characters: that of the next one, or of the one before.
FramePlace FrameAt(Viewer& viewer, TopicPosition boundary, bool ofNext) {
    return FindFrame(viewer, {}, true, [&](FramePlace place) {
        const FrameRecord& frame = place.Frame();
        return place.fc->Address() == boundary.fc && frame.HasPosition() &&
               frame.lastPosition + (ofNext ? 0 : 1) >= boundary.offset;
    });
}

// After the last character of an FC there is no next one to stick to.
FramePlace NearestFrame(Viewer& viewer, TopicPosition boundary, bool stickToNext) {
    const FramePlace place = FrameAt(viewer, boundary, stickToNext);
    return place ? place : FrameAt(viewer, boundary, false);
}

// A line of the frame's height before the character at `position`.
RECT BoundaryRect(Viewer& viewer, FramePlace place, int32_t position) {
    RECT rect = viewer.ClientRect(*place.fc, place.Frame());
    rect.right = rect.left += FrameWidthBefore(viewer, *place.fc, place.Frame(), position);
    return rect;
}

RECT AnchorRect(Viewer& viewer, const SelectionRec& selection) {
    const FramePlace first =
        NearestFrame(viewer, {selection.anchorFc, selection.anchorStart}, true);
    const FramePlace last = FrameAt(viewer, {selection.anchorFc, selection.anchorEnd}, false);
    if (!first || !last) return {};
    const auto isText = [](FramePlace place) { return place.Frame().kind == FrameKind::kText; };
    // An anchor on anything but text takes the whole frame.
    const RECT start = BoundaryRect(viewer, first, isText(first) ? selection.anchorStart : 0);
    const RECT end = BoundaryRect(viewer, last, isText(last) ? selection.anchorEnd : INT32_MAX);
    return {start.left, start.top, end.right, end.bottom};
}

RECT UnseenCaretRect(const Viewer& viewer, RecordAddress fc) {
    const bool above = !viewer.fcs.empty() && RecordPrecedes(fc, viewer.fcs.front().Address());
    const LONG y = above ? viewer.display.top - kFarOutside : viewer.display.bottom + kFarOutside;
    return {0, y, 0, y};
}

}  // namespace

CaretRects SelectionCaretRect(Viewer& viewer, const SelectionRec& selection) {
    const FramePlace place = NearestFrame(viewer, selection.Caret(), selection.stickToNext);
    return {.anchor = AnchorRect(viewer, selection),
            .caret = place ? BoundaryRect(viewer, place, selection.caret)
                           : UnseenCaretRect(viewer, selection.caretFc),
            .place = place};
}
