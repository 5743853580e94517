/*
 * Draws simple shapes with GDI, selecting a pen, and for rectangles also a brush, for the length
 * of one call. Frames and boxes go through DrawRectangle and bevels through SubDrawLines. The
 * dotted rectangle uses neither and sets single pixels.
 */
#include "skin/drawing/shapes.h"

#include "skin/core/environment.h"
#include "winkit/gdi.h"

namespace {

void DrawRectangle(HDC dc, const RECT& rect, HGDIOBJ brush, const winkit::Pen& pen) {
    const winkit::Selection brushSelected(dc, brush);
    const winkit::Selection penSelected(dc, pen.Handle());
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace

void SubDrawLines(HDC dc, std::initializer_list<POINT> points, COLORREF color) {
    // Declared before its selection, so the pen is destroyed only after the selection has ended.
    const winkit::Pen pen(color);
    const winkit::Selection selected(dc, pen.Handle());
    Polyline(dc, points.begin(), static_cast<int>(points.size()));
}

void SubDrawFrame(HDC dc, const RECT& rect, COLORREF color) {
    DrawRectangle(dc, rect, GetStockObject(NULL_BRUSH), winkit::Pen(color));
}

void SubDrawBevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    const LONG right = rect.right - 1;
    const LONG bottom = rect.bottom - 1;
    SubDrawLines(dc, {{rect.left, bottom}, {rect.left, rect.top}, {right, rect.top}}, topLeft);
    // Starts on the corner that the first line left out, and aims one pixel past the left edge
    // because the last point is not drawn. For a rectangle from (0, 0) to (10, 5) it colours (9,
    // 0) down to (9, 4), then left to (0, 4).
    SubDrawLines(dc, {{right, rect.top}, {right, bottom}, {rect.left - 1, bottom}}, bottomRight);
}

void SubDrawBox(HDC dc, const RECT& rect, COLORREF fill, COLORREF outline, int outlineWidth) {
    const winkit::Brush brush(fill);
    DrawRectangle(dc, rect, brush.Handle(), winkit::Pen(outline, outlineWidth));
}

void SubDrawDottedRect(HDC dc, const RECT& rect, COLORREF color) {
    if (!dc || IsRectEmpty(&rect)) return;
    if (SubSystem().highContrast) color = SubSystem().windowText;

    const LONG right = rect.right - 1;
    for (LONG x = rect.left; x < right; x += 2) {
        SetPixelV(dc, x, rect.top, color);
        SetPixelV(dc, x, rect.bottom, color);
    }
    for (LONG y = rect.top; y < rect.bottom; y += 2) {
        SetPixelV(dc, rect.left, y, color);
        SetPixelV(dc, right, y, color);
    }
    // The loop over y ends above the bottom row and the loop over x before the right column, so
    // the bottom right corner is reached only here.
    SetPixelV(dc, rect.left, rect.bottom, color);
    SetPixelV(dc, right, rect.bottom, color);
}
