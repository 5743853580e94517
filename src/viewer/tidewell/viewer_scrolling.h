// Scrolling a laid-out topic. The calls move the layout; the caller moves or repaints the window.
#pragma once

#include <windows.h>

#include "engine/common/status.h"
#include "engine/fcmanage/address.h"
#include "viewer/records/viewer_types.h"

inline constexpr int kNoThumb = -1;

// kMaxThumb for an axis that can scroll, 0 for one that cannot.
SIZE ViewerGetScrollRange(const Viewer& viewer);

// kNoThumb when nothing is laid out.
int ViewerGetVertScrollPos(const Viewer& viewer);
int ViewerGetHorzScrollPos(const Viewer& viewer);

// Scroll by an SB_ code; `position` serves SB_THUMBPOSITION. After a line or a page, `moved` is
// what ScrollWindow needs. The result is the new thumb, also with 1033 at the region's end;
// kNoThumb with 1005, 1012, or 1033 for an axis that cannot scroll.
//
// The cuts may be null. With line clipping they receive the heights, along the display's top and
// bottom, in which lines appear or vanish; without it they are what a page leaves out.
int ViewerScrollVertical(Viewer& viewer, POINT& moved, int* topCut, int* bottomCut, int code,
                         int position, Status& error);
int ViewerScrollHorizontal(Viewer& viewer, POINT& moved, int code, int position, Status& error);

// Brings a character of the region shown to the display's top. False with 1018, 1041 or 1011.
bool ViewerScrollToAddress(Viewer& viewer, TextAddress address, Status& error);
