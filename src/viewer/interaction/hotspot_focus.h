// The keyboard focus among the visible hotspots, and the marks that show it. The calls that change
// a mark expect the viewer's device context to be acquired.
#pragma once

#include "viewer/records/hotspot_info.h"

struct Viewer;

// False when no hotspot has the focus.
bool HotFocusInfo(const Viewer& viewer, HotspotInfo& info);

// Moves the focus on. Past the last visible hotspot it is dropped, and the result is false.
bool HotTab(Viewer& viewer, bool forward);

// Drops the focus, and marks or unmarks all hotspots; false when they already were so.
bool HotShowAll(Viewer& viewer, bool on);
