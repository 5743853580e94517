// Where the caret of a selection is on the display, and how the keyboard moves it. Both calls
// expect the viewer's device context to be acquired.
#pragma once

#include <windows.h>

#include "engine/common/status.h"
#include "viewer/interaction/frame_walk.h"
#include "viewer/records/selection_steps.h"

// In client coordinates.
struct CaretRects {
    RECT anchor{};     // zero when it is not laid out
    RECT caret{};      // of zero width; far outside the display when it is not laid out
    FramePlace place;  // the frame that the caret belongs to, if it is laid out
};

CaretRects SelectionCaretRect(Viewer& viewer, const SelectionRec& selection);

// 1018 with an empty display, 1032 when there is nothing laid out to move to.
Status SelectMove(Viewer& viewer, CaretStep step, bool extend);
