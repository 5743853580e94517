// Starting, extending and ending a viewer's selection while keeping its mark on the display true.
// The calls that draw expect the viewer's device context to be acquired.
#pragma once

#include "viewer/interaction/text_units.h"
#include "viewer/records/viewer.h"

// The viewer's selection; without one, a caret before the first character of the region.
SelectionRec& SelectionCreate(Viewer& viewer);

// Removes the mark and the selection.
void SelectionClear(Viewer& viewer);

// Selects `unit` of the FC at `fc` in place of what was selected, or with `extend` drags the caret
// to its far end. An extended selection sticks to the side on which its characters lie.
void SelectionUpdate(Viewer& viewer, RecordAddress fc, TextUnit unit, bool stickToNext,
                     bool extend);

// Selects the whole region.
void SelectAll(Viewer& viewer);

// Sets both ends without drawing.
void SelectionSetRange(Viewer& viewer, TopicPosition anchor, TopicPosition caret);

struct SelectionEnds {
    TopicPosition anchor;  // the end of the selected range at which the caret is not
    TopicPosition caret;
};

SelectionEnds SelectionGetRange(const SelectionRec& selection);
