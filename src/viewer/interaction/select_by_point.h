// Selecting at a point of the display, in client coordinates. Expects the viewer's device context
// to be acquired.
#pragma once

#include <windows.h>

#include "engine/common/status.h"
#include "viewer/records/selection_steps.h"

struct Viewer;

// Selects the caret position, word, sentence or paragraph at the point, or extends the selection
// over it. 1011 when no character is near; a selection that was not to be extended then ends.
Status SelectAtPoint(Viewer& viewer, SelectKind kind, POINT point, bool extend);
