/*
 * Changes viewer.selection and, in most calls, its mark on the display with it. A fresh selection
 * keeps its whole first unit as the anchor and puts the caret at the unit's end; Extend then moves
 * just the caret, so the anchor unit is kept whichever way a drag goes. SelectionCreate and
 * SelectionSetRange draw nothing, which leaves painting to the caller.
 */
#include "viewer/interaction/selection_state.h"

#include "viewer/frame/selection_paint.h"

namespace {

void Replace(Viewer& viewer, const SelectionRec& selection) {
    // The old mark has to go while viewer.selection still holds its range.
    SelectionUnpaint(viewer);
    viewer.selection = selection;
    SelectionPaint(viewer);
}

void Extend(Viewer& viewer, RecordAddress fc, TextUnit unit) {
    SelectionRec& selection = SelectionCreate(viewer);
    const TopicRange before = selection.Range();
    // With an anchor of 10 to 15 in the same FC, a unit of 20 to 25 puts the caret at 25, and one
    // of 4 to 8 puts it at 4.
    const bool backward =
        TopicPosition{fc, unit.start} <= TopicPosition{selection.anchorFc, selection.anchorStart};
    selection.caretFc = fc;
    selection.caret = backward ? unit.start : unit.end;
    selection.stickToNext = backward;

    // Only the ends are redrawn, so that dragging does not flicker.
    const TopicRange after = selection.Range();
    SelectionRedrawRange(viewer, before.start, after.start);
    SelectionRedrawRange(viewer, before.end, after.end);
}

}  // namespace

SelectionRec& SelectionCreate(Viewer& viewer) {
    const RecordAddress start = viewer.RegionStart();
    if (!viewer.selection) viewer.selection = SelectionRec{.anchorFc = start, .caretFc = start};
    return *viewer.selection;
}

void SelectionClear(Viewer& viewer) {
    SelectionUnpaint(viewer);
    viewer.selection.reset();
}

void SelectionUpdate(Viewer& viewer, RecordAddress fc, TextUnit unit, bool stickToNext,
                     bool extend) {
    if (extend) return Extend(viewer, fc, unit);
    Replace(viewer, {.anchorFc = fc,
                     .caretFc = fc,
                     .anchorStart = unit.start,
                     .anchorEnd = unit.end,
                     .caret = unit.end,
                     .stickToNext = stickToNext});
}

void SelectAll(Viewer& viewer) {
    // The caret's INT32_MAX reaches past every position of the last FC, whose length need not be
    // known.
    Replace(viewer, {.anchorFc = viewer.RegionStart(),
                     .caretFc = viewer.RegionEnd(),
                     .anchorStart = 0,
                     .anchorEnd = 0,
                     .caret = INT32_MAX});
}

void SelectionSetRange(Viewer& viewer, TopicPosition anchor, TopicPosition caret) {
    SelectionRec& selection = SelectionCreate(viewer);
    selection.anchorFc = anchor.fc;
    selection.anchorStart = selection.anchorEnd = anchor.offset;
    selection.caretFc = caret.fc;
    selection.caret = caret.offset;
}

SelectionEnds SelectionGetRange(const SelectionRec& selection) {
    const TopicRange range = selection.Range();
    // For a range of 4 to 15 with the caret at 4, the anchor is 15.
    return {selection.CaretIsBeforeAnchor() ? range.end : range.start, selection.Caret()};
}
