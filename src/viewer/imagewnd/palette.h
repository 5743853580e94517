// The logical palettes of pictures.
#pragma once

#include <windows.h>

#include <span>

// Both give a palette that the caller deletes, or null when there are no colours.
HPALETTE PaletteFromEntries(std::span<const PALETTEENTRY> entries);
HPALETTE PaletteCopy(HPALETTE palette);

// Selects a background palette for the length of its scope. Does nothing for a null palette.
class RealizedPalette {
public:
    RealizedPalette(HDC dc, HPALETTE palette);
    ~RealizedPalette();
    RealizedPalette(const RealizedPalette&) = delete;
    RealizedPalette& operator=(const RealizedPalette&) = delete;

private:
    HDC dc_;
    HPALETTE previous_;
};
