// How a viewer draws: colours, fonts, zoom, line clipping and the shape that bounds its text.
#pragma once

#include <windows.h>

#include <vector>

#include "engine/common/status.h"
#include "viewer/records/viewer_types.h"

// Each returns the previous value. The table stays the caller's.
COLORREF ViewerSetBackColor(Viewer& viewer, COLORREF color);
COLORREF ViewerSetTextColor(Viewer& viewer, COLORREF color);
FontTable* ViewerSetFontTable(Viewer& viewer, FontTable* table);
FontTable* ViewerGetFontTable(const Viewer& viewer);

// Only fonts larger than this many points are kerned.
void ViewerSetKerningThreshold(Viewer& viewer, int points);
int ViewerGetKerningThreshold(const Viewer& viewer);

// Lays the topic out again and invalidates the window. False with 1012 outside 20 to 500 percent,
// with 1013 for the present value.
bool ViewerSetZoom(Viewer& viewer, int percent, Status& error);
int ViewerGetZoom(const Viewer& viewer);

// While on, lines that the display's top or bottom edge would cut are not drawn.
Viewer& ViewerSetLineClipping(Viewer& viewer, bool on);

// Keeps a flag for the host; it has no effect.
void ViewerSetFlag2(Viewer& viewer, bool on);

// In pixels from the display's corner.
struct WrapPolygon {
    RECT bounds{};
    std::vector<POINT> points;
};

// From the next layout on, text stays inside the polygon and ends where it does; null removes it.
// False with 1025, and no shape left, for fewer than 3 or more than 32,767 points.
bool ViewerSetWrapShape(Viewer& viewer, const WrapPolygon* polygon, Status& error);
