/*
 * Works out how much room a paragraph border takes and draws it, both from one table of metrics
 * indexed by the style number in the border's flags. Drawing builds a box just inside the frame,
 * strokes the sides that the flags ask for, and then adds a second inner box or a shadow for the
 * styles that have one. The drawing context gets its old state back at the end.
 */
#include "viewer/frame/border.h"

#include <array>

#include "engine/datapres/paragraph_attributes.h"
#include "viewer/records/viewer.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

struct StyleMetrics {
    int room;      // taken on each side that has the border
    int penWidth;  // 0 for the styles that are not drawn
    int farInset;  // of the line from the frame's right and bottom edges
};

// By BorderStyle.
constexpr std::array<StyleMetrics, 8> kStyles{
    {{5, 1, 2}, {6, 2, 3}, {7, 1, 4}, {6, 1, 3}, {5, 1, 2}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}}};

constexpr int kDoubleLineGap = 2;

int StyleNumber(uint16_t flags) { return (flags & kBorderStyleMask) >> kBorderStyleShift; }

// The box flag counts as every side, so callers need not test it apart.
bool HasSide(uint16_t flags, uint16_t side) { return (flags & (side | kBorderBox)) != 0; }

// LineTo leaves out the end point, so `to` is one past the last pixel of a thin line.
void DrawLine(HDC dc, POINT from, POINT to) {
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

// Single sides lie where those of the whole box would.
void DrawSides(HDC dc, uint16_t flags, const RECT& box) {
    const auto [left, top, right, bottom] = box;
    if (flags & kBorderBox) {
        // Rectangle excludes its right and bottom coordinates, which is why the single sides below
        // are drawn at right - 1 and bottom - 1.
        Rectangle(dc, left, top, right, bottom);
        return;
    }
    if (flags & kBorderTop) DrawLine(dc, {left, top}, {right, top});
    if (flags & kBorderRight) DrawLine(dc, {right - 1, top}, {right - 1, bottom});
    if (flags & kBorderBottom) DrawLine(dc, {left, bottom - 1}, {right, bottom - 1});
    if (flags & kBorderLeft) DrawLine(dc, {left, top}, {left, bottom});
}

// Moves in only the sides that have a border, so that on an open side the inner lines run as far
// as the outer ones.
RECT InnerBox(uint16_t flags, const RECT& box) {
    const auto gap = [&](uint16_t side) { return HasSide(flags, side) ? kDoubleLineGap : 0; };
    return {box.left + gap(kBorderLeft), box.top + gap(kBorderTop), box.right - gap(kBorderRight),
            box.bottom - gap(kBorderBottom)};
}

// Runs along the first column and row outside the box, set off by one pixel at the start so that
// it looks cast down and to the right.
void DrawShadow(HDC dc, uint16_t flags, const RECT& box) {
    const auto [left, top, right, bottom] = box;
    if (HasSide(flags, kBorderRight)) DrawLine(dc, {right, top + 1}, {right, bottom + 1});
    if (HasSide(flags, kBorderBottom)) DrawLine(dc, {left + 1, bottom}, {right + 1, bottom});
}

}  // namespace

int BorderWidth(uint16_t flags, uint16_t side) {
    return HasSide(flags, side) ? kStyles[StyleNumber(flags)].room : 0;
}

void DrawBoxBorder(Viewer& viewer, const FrameRecord& frame, int x, int y) {
    const uint16_t flags = frame.border.flags;
    const StyleMetrics& metrics = kStyles[StyleNumber(flags)];
    // The last three styles draw nothing, though BorderWidth still gives 5, 6 and 7 pixels for
    // them.
    if (metrics.penWidth == 0) return;

    const HDC dc = viewer.device.dc;
    const GdiPtr<HPEN> pen(CreatePen(PS_SOLID, metrics.penWidth, viewer.textColor));
    // Declared after the pen so that it is destroyed first: the context must let go of the pen
    // before the pen is deleted.
    const SavedDcState saved(dc);
    SelectObject(dc, pen.get());
    SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    SetROP2(dc, R2_COPYPEN);

    // With x = 0, frame.x = 10, frame.Right() = 100 and an inset of 2, the box spans 11 to 98, and
    // its last column is 97.
    const RECT box{x + frame.x + 1, y + frame.y + 1, x + frame.Right() - metrics.farInset,
                   y + frame.Bottom() - metrics.farInset};
    const auto style = static_cast<BorderStyle>(StyleNumber(flags));
    DrawSides(dc, flags, box);
    if (style == BorderStyle::kDouble) DrawSides(dc, flags, InnerBox(flags, box));
    if (style == BorderStyle::kShadow) DrawShadow(dc, flags, box);
}
