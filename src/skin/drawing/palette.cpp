#include "skin/drawing/palette.h"

#include "skin/core/environment.h"
#include "skin/drawing/dib.h"

namespace {

int paletteBitmapId = 0;
winkit::Palette sharedPalette;

}  // namespace

void SubSetPaletteBitmap(int bitmapId) {
    paletteBitmapId = bitmapId;
    sharedPalette.Reset();
}

HPALETTE SubCreatePalette() {
    CDIBBasic bitmap;
    if (!sharedPalette && bitmap.LoadBitmap(SubGetResourceModule(), paletteBitmapId)) {
        sharedPalette = bitmap.CreatePalette();
    }
    return sharedPalette.Handle();
}

HPALETTE SubSelectPalette(HDC dc, bool forceBackground, bool realize) {
    const HPALETTE palette = SubCreatePalette();
    if (!dc || !palette) return nullptr;
    const HPALETTE previous = SelectPalette(dc, palette, forceBackground);
    if (realize) RealizePalette(dc);
    return previous;
}
