// Draws the mark of a viewer's selection: inverted, or in the viewer's selection colours.
// All calls expect the viewer's device context to be acquired.
#pragma once

#include "viewer/records/selection_rec.h"

struct Viewer;

// Marks the selection, if there is one, over freshly painted frames.
void SelectionPaint(Viewer& viewer);

// Removes the mark from the display; the viewer keeps its selection.
void SelectionUnpaint(Viewer& viewer);

// Draws the stretch between two positions, given in any order, whose state has just changed. It
// counts as selected when its start is.
void SelectionRedrawRange(Viewer& viewer, TopicPosition a, TopicPosition b);
