// A bitmap resource, seen as a grid of equal cells.
#pragma once

#include <windows.h>

#include "winkit/gdi.h"

class CSubBitmapStrip {
public:
    // The strip is empty when the resource is missing or the grid has no cell.
    CSubBitmapStrip(HINSTANCE module, int id, int across, int down, HDC dc);

    bool IsEmpty() const { return !strip_; }

    // A copy of one cell, in the colour format of `dc`; empty when there is no such cell.
    winkit::Bitmap CutCell(HDC dc, int column, int row) const;
    // The same for cells numbered row by row.
    winkit::Bitmap CutCellAt(HDC dc, int index) const;

private:
    winkit::Bitmap strip_;
    int across_;
    int down_;
    SIZE cell_{};
};
