// Selecting at a point of the display, in client coordinates. Expects the viewer's device context
// to be acquired.
#pragma once

#include <windows.h>

#include "engine/common/status.h"

struct Viewer;

// Select the caret position, word, sentence or paragraph at the point, or extend the selection
// over it. 1011 when no character is near; a selection that was not to be extended then ends.
Status SelectAtPoint(Viewer& viewer, POINT point, bool extend);
Status SelectWordAtPoint(Viewer& viewer, POINT point, bool extend);
Status SelectSentenceAtPoint(Viewer& viewer, POINT point, bool extend);
Status SelectParagraphAtPoint(Viewer& viewer, POINT point, bool extend);
