// Laying a viewer's topic out in its window, and painting it.
#pragma once

#include <windows.h>

#include "engine/common/status.h"
#include "viewer/records/viewer_types.h"

// Lays the topic out in `display`, or when that is null in the window's client area. False with
// 1005 (no topic), 1041, 1018 or the layout's code. A topic that could be laid out only in part, or
// that shows an error box, gives true with a code.
bool ViewerLayoutTopic(Viewer& viewer, const RECT* display, Status& error);

// Drops the layout with its windows, the caches, the wrap shape and the selection.
void ViewerClearLayout(Viewer& viewer);

// The size of what is laid out; of the whole region only when that fits into the display.
SIZE ViewerGetContentSize(const Viewer& viewer);

// The width and the estimated height of the whole region, for sizing scroll-bar pages.
SIZE ViewerGetScrollExtent(const Viewer& viewer);

// Draws what meets `update` over a background that the caller has erased. False with 1005 or 1041.
bool ViewerPaint(Viewer& viewer, HDC dc, const RECT& update, Status& error);
