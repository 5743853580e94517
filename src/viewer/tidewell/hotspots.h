// What lies under the mouse, where hotspots lead, and which of them has the keyboard focus.
// Points and rectangles are client coordinates of the viewer's window.
#pragma once

#include <cstdint>

#include "engine/common/status.h"
#include "viewer/records/embed_window_rec.h"
#include "viewer/records/hotspot_info.h"

struct Viewer;

// True when (x, y) is on a hotspot, which `hotspot` then describes. Either record may be null.
bool ViewerInfoAtPoint(Viewer& viewer, int x, int y, PointInfo* point, HotspotInfo* hotspot,
                       Status& error);

// Moves the focus to the next or previous visible hotspot. Past the last one the focus is dropped:
// false with 1014.
bool ViewerMoveHotspotFocus(Viewer& viewer, bool forward, Status& error);

// Describes the focused hotspot; false with 1014 when there is none.
bool ViewerGetFocusedHotspot(Viewer& viewer, HotspotInfo& hotspot, Status& error);

// Marks or unmarks every hotspot and drops the focus; false when the marks were already so.
bool ViewerShowAllHotspots(Viewer& viewer, bool on, Status& error);

// Hotspot `n` (from 0; 1014 past the end) and the number of hotspots (-1 on failure) of the whole
// current region. The displayed layout stays as it is.
bool ViewerInfoNthObject(Viewer& viewer, int n, HotspotInfo& hotspot, Status& error);
int ViewerInfoObjectCount(Viewer& viewer, Status& error);

// The callback that draws host objects; image windows report to it too.
bool ViewerSetEmbedCallback(Viewer& viewer, EmbedHostCallback callback, uint32_t data,
                            Status& error);
bool ViewerGetEmbedCallback(const Viewer& viewer, EmbedHostCallback& callback, uint32_t& data,
                            Status& error);
