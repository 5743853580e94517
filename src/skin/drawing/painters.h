// Draws bitmaps into a device context. Each call clips to its rectangle, leaves the context as it
// found it, and does nothing when the context or the bitmap is null.
#pragma once

#include <windows.h>

#include <optional>

enum class SubBitmapMode { kTile = 0, kAtOrigin = 1, kStretch = 2 };

// The colour whose pixels are left out, if any.
using SubTransparency = std::optional<COLORREF>;

// `disabled` also leaves out every second pixel of a transparent bitmap. Tiles are always opaque;
// with `alignToOrigin` they lie on the grid of the context's origin, so that neighbouring
// rectangles continue one pattern.
void SubDrawBitmap(HDC dc, HBITMAP bitmap, const RECT& rect, SubBitmapMode mode,
                   SubTransparency transparent = {}, bool disabled = false,
                   bool alignToOrigin = false);

// Cuts the bitmap 3 x 3 and draws the outer cells as a frame inside `rect`. An opaque frame is
// made of whole cells only. Returns the size of a cell, or 0 x 0 when nothing was drawn.
SIZE SubDrawBorderBitmap(HDC dc, HBITMAP bitmap, const RECT& rect,
                         SubTransparency transparent = {});

// 0 x 0 for a null bitmap.
SIZE SubGetBitmapSize(HBITMAP bitmap);
