// Selecting text with the mouse and the keyboard. Points and rectangles are client coordinates of
// the viewer's window; a position is an FC's record address and a character offset within that FC.
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/common/status.h"
#include "viewer/records/selection_steps.h"

struct Viewer;

// Starts a selection at (x, y), or extends the present one to there. 1005 when nothing is laid out,
// 1011 when no character lies near the point.
void ViewerSelectByMouse(Viewer& viewer, SelectKind kind, int x, int y, SelectPhase phase,
                         Status& error);

// Moves the caret, dragging the selection along with `extend`. 1005 when nothing is laid out, 1032
// when the caret cannot move.
void ViewerMoveCaret(Viewer& viewer, CaretStep step, bool extend, Status& error);

// Ends the selection and removes its mark.
bool ViewerClearSelection(Viewer& viewer, Status& error);

// Whether at least one character is selected.
bool ViewerHasSelection(const Viewer& viewer);

// Sets the anchor (start) and the caret (end) without drawing.
Status ViewerSetSelection(Viewer& viewer, int32_t startFc, int32_t startOffset, int32_t endFc,
                          int32_t endOffset);

// The anchor (start) and the caret (end), which may lie before it; false without a selection.
bool ViewerGetSelection(const Viewer& viewer, int32_t& startFc, int32_t& startOffset,
                        int32_t& endFc, int32_t& endOffset);

// The caret, of zero width, and the selection's other end. Both are zero without a layout or a
// selection; a caret that is not laid out lies far outside the display.
void ViewerGetCaretRect(Viewer& viewer, RECT& caret, RECT& anchor);

// Whether selected embedded windows are told so; returns the previous setting.
bool ViewerSetEmbedHighlight(Viewer& viewer, bool on);

// On: the selection is drawn in these colours. Off: it is drawn inverted.
void ViewerSetSelectionColors(Viewer& viewer, bool on, COLORREF text, COLORREF back);
