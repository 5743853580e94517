// Showing the search hits of a viewer's topic.
#pragma once

#include <windows.h>

#include <memory>

#include "engine/common/status.h"
#include "engine/fcmanage/address.h"
#include "viewer/records/viewer_types.h"

using SharedHighlights = std::shared_ptr<const HighlightArray>;

// Hits are drawn with `brush`, which stays the caller's, in an R2_ mode. Returns the previous
// brush, or null when nothing changes.
HBRUSH ViewerSetHighlightBrush(Viewer& viewer, HBRUSH brush, int rasterMode, Status& error);

// Draws the attached hits off, attaches `highlights` (which may be null) and, with `repaint`, draws
// them. Returns the array attached before, or null when it is the same one.
SharedHighlights ViewerSetHighlights(Viewer& viewer, SharedHighlights highlights, bool repaint,
                                     Status& error);
SharedHighlights ViewerGetHighlights(const Viewer& viewer);

// The client rectangle of hit `n`; false, and an empty one, when that is not laid out.
bool ViewerGetHitRect(Viewer& viewer, int n, RECT& rect);

// Brings hit `n` to the middle of the display. False with 1005, 1041 or 1030.
bool ViewerScrollToHit(Viewer& viewer, int n, Status& error);

// `highlights` may be null. An index out of range gives kNoAddress.
int ViewerHighlightCount(const HighlightArray* highlights);
TextAddress ViewerHighlightAddress(const HighlightArray* highlights, int index);
