#include "skin/drawing/bitmap_strip.h"

#include "skin/drawing/dib.h"

CSubBitmapStrip::CSubBitmapStrip(HINSTANCE module, int id, int across, int down, HDC dc)
    : across_(across), down_(down) {
    CDIBBasic resource;
    if (across < 1 || down < 1 || !resource.LoadBitmap(module, id)) return;
    cell_ = {resource.GetSize().cx / across, resource.GetSize().cy / down};
    if (cell_.cx > 0 && cell_.cy > 0) strip_ = resource.CreateBitmap(dc);
}

winkit::Bitmap CSubBitmapStrip::CutCell(HDC dc, int column, int row) const {
    if (IsEmpty() || column < 0 || column >= across_ || row < 0 || row >= down_) return {};
    winkit::Bitmap cell(dc, cell_.cx, cell_.cy);
    if (!cell) return {};

    const winkit::MemoryDc source(dc, strip_.Handle());
    const winkit::MemoryDc target(dc, cell.Handle());
    BitBlt(target.Handle(), 0, 0, cell_.cx, cell_.cy, source.Handle(), column * cell_.cx,
           row * cell_.cy, SRCCOPY);
    return cell;
}

winkit::Bitmap CSubBitmapStrip::CutCellAt(HDC dc, int index) const {
    return IsEmpty() ? winkit::Bitmap() : CutCell(dc, index % across_, index / across_);
}
