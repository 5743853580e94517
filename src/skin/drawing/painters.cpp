#include "skin/drawing/painters.h"

#include "winkit/gdi.h"
#include "winkit/geometry.h"

using winkit::Height;
using winkit::MemoryDc;
using winkit::RectAt;
using winkit::Width;

namespace {

constexpr int kBorderCells = 3;
// The raster operation "destination OR NOT pattern".
constexpr DWORD kOrNotPattern = 0x00AF0229;

// Saves the state of a context and confines drawing to a rectangle.
class ClipScope : winkit::SavedDc {
public:
    ClipScope(HDC dc, const RECT& rect) : SavedDc(dc) {
        IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    }
};

// Copies the area `from` onto the area `to`, stretching it where the two differ in size.
void Transfer(HDC target, const RECT& to, HDC source, const RECT& from, DWORD operation) {
    StretchBlt(target, to.left, to.top, Width(to), Height(to), source, from.left, from.top,
               Width(from), Height(from), operation);
}

void AddCheckerboard(HDC mask, SIZE size) {
    static constexpr WORD kRows[] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    const winkit::Bitmap pattern(CreateBitmap(8, 8, 1, 1, kRows));
    const winkit::Brush brush(CreatePatternBrush(pattern.Handle()));
    const winkit::Selection selected(mask, brush.Handle());
    PatBlt(mask, 0, 0, size.cx, size.cy, kOrNotPattern);
}

// The source goes in twice by XOR, which undoes itself except where the mask between the two has
// blackened the target. Changes the colours of both contexts.
void TransferMasked(HDC target, const RECT& to, HDC source, const RECT& from, COLORREF transparent,
                    bool disabled) {
    const SIZE size = winkit::Size(from);
    const RECT whole = RectAt({}, size);
    const winkit::Bitmap maskBitmap(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    const MemoryDc mask(target, maskBitmap.Handle());
    SetBkColor(source, transparent);
    Transfer(mask.Handle(), whole, source, from, SRCCOPY);
    if (disabled) AddCheckerboard(mask.Handle(), size);

    SetBkColor(target, RGB(255, 255, 255));
    SetTextColor(target, RGB(0, 0, 0));
    Transfer(target, to, source, from, SRCINVERT);
    Transfer(target, to, mask.Handle(), whole, SRCAND);
    Transfer(target, to, source, from, SRCINVERT);
}

void Draw(HDC target, const RECT& to, HDC source, const RECT& from, SubTransparency transparent,
          bool disabled = false) {
    if (transparent) {
        TransferMasked(target, to, source, from, *transparent, disabled);
    } else {
        Transfer(target, to, source, from, SRCCOPY);
    }
}

// Covers `area` with copies of `tile` from its top-left corner. The last ones may overhang.
void Repeat(HDC target, const RECT& area, HDC source, const RECT& tile) {
    for (LONG y = area.top; y < area.bottom; y += Height(tile)) {
        for (LONG x = area.left; x < area.right; x += Width(tile)) {
            BitBlt(target, x, y, Width(tile), Height(tile), source, tile.left, tile.top, SRCCOPY);
        }
    }
}

LONG RoundDown(LONG value, LONG step) { return value - (value % step + step) % step; }

// Builds one row first, so that small tiles cost a transfer per row and column, not per tile.
void Tile(HDC target, const RECT& rect, HDC source, SIZE tile, bool alignToOrigin) {
    RECT area = rect;
    if (alignToOrigin) {
        area.left = RoundDown(rect.left, tile.cx);
        area.top = RoundDown(rect.top, tile.cy);
    }
    const RECT rowRect{0, 0, Width(area), tile.cy};
    const winkit::Bitmap rowBitmap(target, rowRect.right, rowRect.bottom);
    const MemoryDc row(target, rowBitmap.Handle());
    Repeat(row.Handle(), rowRect, source, RectAt({}, tile));
    Repeat(target, area, row.Handle(), rowRect);
}

// A side or a corner of a frame: as many copies of `cell` as `place` holds.
void DrawFramePiece(HDC target, const RECT& place, HDC source, const RECT& cell,
                    SubTransparency transparent) {
    SIZE size = winkit::Size(place);
    if (!transparent) size = {size.cx - size.cx % Width(cell), size.cy - size.cy % Height(cell)};
    if (size.cx <= 0 || size.cy <= 0 || !RectVisible(target, &place)) return;

    const winkit::Bitmap stripBitmap(target, size.cx, size.cy);
    const MemoryDc strip(target, stripBitmap.Handle());
    const RECT whole = RectAt({}, size);
    Repeat(strip.Handle(), whole, source, cell);
    Draw(target, RectAt({place.left, place.top}, size), strip.Handle(), whole, transparent);
}

}  // namespace

void SubDrawBitmap(HDC dc, HBITMAP bitmap, const RECT& rect, SubBitmapMode mode,
                   SubTransparency transparent, bool disabled, bool alignToOrigin) {
    const SIZE size = SubGetBitmapSize(bitmap);
    if (!dc || size.cx <= 0 || size.cy <= 0 || IsRectEmpty(&rect)) return;
    const ClipScope clip(dc, rect);
    const MemoryDc source(dc, bitmap);
    const RECT whole = RectAt({}, size);

    switch (mode) {
        case SubBitmapMode::kTile: Tile(dc, rect, source.Handle(), size, alignToOrigin); break;
        case SubBitmapMode::kAtOrigin:
            Draw(dc, RectAt({rect.left, rect.top}, size), source.Handle(), whole, transparent,
                 disabled);
            break;
        case SubBitmapMode::kStretch:
            // Any other mode merges pixels, and the mask would no longer fit the picture.
            SetStretchBltMode(dc, COLORONCOLOR);
            Draw(dc, rect, source.Handle(), whole, transparent, disabled);
            break;
    }
}

SIZE SubDrawBorderBitmap(HDC dc, HBITMAP bitmap, const RECT& rect, SubTransparency transparent) {
    const SIZE size = SubGetBitmapSize(bitmap);
    const SIZE cell{size.cx / kBorderCells, size.cy / kBorderCells};
    if (!dc || cell.cx == 0 || cell.cy == 0) return {};
    const ClipScope clip(dc, rect);
    const MemoryDc source(dc, bitmap);

    const LONG xs[] = {rect.left, rect.left + cell.cx, rect.right - cell.cx, rect.right};
    const LONG ys[] = {rect.top, rect.top + cell.cy, rect.bottom - cell.cy, rect.bottom};
    // The corners come last, since they overlap the edges of a narrow frame.
    static constexpr POINT kPieces[] = {{1, 0}, {1, 2}, {0, 1}, {2, 1},
                                        {0, 0}, {2, 0}, {0, 2}, {2, 2}};
    for (const auto [column, row] : kPieces) {
        DrawFramePiece(dc, {xs[column], ys[row], xs[column + 1], ys[row + 1]}, source.Handle(),
                       RectAt({column * cell.cx, row * cell.cy}, cell), transparent);
    }
    return cell;
}

SIZE SubGetBitmapSize(HBITMAP bitmap) { return winkit::BitmapSize(bitmap); }
