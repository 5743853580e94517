// Guards that prepare a device context for the skin's drawing and put it back afterwards.
#pragma once

#include <windows.h>

#include "skin/core/environment.h"
#include "skin/drawing/gdi_cache.h"
#include "skin/drawing/palette.h"
#include "winkit/gdi.h"

using CSubSavedDC = winkit::SavedDc;

// Saves the context's state and realizes the shared palette in the background.
class SubPaletteScope : CSubSavedDC {
public:
    explicit SubPaletteScope(HDC dc) : CSubSavedDC(dc) { SubSelectPalette(dc, true, true); }
};

// Selects a font from the cache. Its size is given in points.
class SubFontScope {
public:
    SubFontScope(HDC dc, const LOGFONT& font)
        : font_(Acquire(dc, font)), selection_(dc, font_.GetFont()) {}

private:
    static CSubFontRef Acquire(HDC dc, LOGFONT font) {
        SubPointsToPixels(dc, &font);
        CSubFontRef ref;
        CSubFontCache().AcquireFont(font, ref);
        return ref;
    }

    CSubFontRef font_;
    winkit::Selection selection_;
};
