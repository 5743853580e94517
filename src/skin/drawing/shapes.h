// Lines and rectangles in one call each. The device context keeps its pen and brush.
#pragma once

#include <windows.h>

#include <initializer_list>

// Joins the points by a line of one pixel, leaving out the last point.
void SubDrawLines(HDC dc, std::initializer_list<POINT> points, COLORREF color);

// Outlines the outermost pixels of `rect`.
void SubDrawFrame(HDC dc, const RECT& rect, COLORREF color);

// The same with one colour at the top and left and another at the bottom and right.
void SubDrawBevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);

void SubDrawBox(HDC dc, const RECT& rect, COLORREF fill, COLORREF outline, int outlineWidth = 1);

// The focus rectangle: every second pixel, with the bottom row just below `rect`. In high-contrast
// mode it takes the system's text colour.
void SubDrawDottedRect(HDC dc, const RECT& rect, COLORREF color);
