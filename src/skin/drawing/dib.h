// A bitmap resource, read in place as a device-independent bitmap.
#pragma once

#include <windows.h>

#include "winkit/gdi.h"

class CDIBBasic {
public:
    // False when the resource is missing or shorter than its header claims.
    bool LoadBitmap(HINSTANCE module, int id);

    // Without a bitmap these give 0 or an empty object.
    int GetColorCount() const;
    SIZE GetSize() const;
    winkit::Palette CreatePalette() const;
    winkit::Bitmap CreateBitmap(HDC dc) const;

private:
    const RGBQUAD* Colors() const { return reinterpret_cast<const RGBQUAD*>(header_ + 1); }

    const BITMAPINFOHEADER* header_ = nullptr;  // belongs to the module
};
