// The mouse cursors of the panes.
#pragma once

#include <windows.h>

#include "viewer/records/hotspot_info.h"

// Called when the library is loaded and unloaded.
void LoadPaneCursors();
void FreePaneCursors();

// A hand over a hotspot, the I-beam over other text, else the arrow.
HCURSOR PaneCursor(PointKind under, bool onHotspot);
