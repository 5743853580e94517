// The palette that all skin bitmaps share, for displays with 256 colours.
#pragma once

#include <windows.h>

// Names the bitmap resource whose colour table gives the palette, and deletes the palette that
// was made from the previous one. 0 means none.
void SubSetPaletteBitmap(int bitmapId);

// Builds the shared palette unless it exists. Null when its bitmap is missing.
HPALETTE SubCreatePalette();

// Selects the shared palette into `dc` and returns the previous one; null when there is none.
HPALETTE SubSelectPalette(HDC dc, bool forceBackground, bool realize);
