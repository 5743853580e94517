// Expanded pictures on a device: their size there, and the GDI objects that draw them.
#pragma once

#include <windows.h>

#include "bytes/bytes.h"
#include "viewer/bitmap/picture.h"
#include "viewer/winlayer/gdi_scope.h"

PictureDevice PictureDeviceOf(HDC dc);

// In pixels, at most kMaxObjectExtent. Bitmaps are scaled by whole ratios only, which keeps them
// crisp.
SIZE PictureDisplaySize(HDC dc, const Picture& picture);

// In the scalable mapping modes a metafile's extents are hundredths of a millimetre. Topics round
// them to the nearest pixel; the image window cuts the fraction off.
enum class HimetricRounding { kNearest, kDown };
SIZE MetafileDisplaySize(HDC dc, int mappingMode, SIZE extents,
                         HimetricRounding rounding = HimetricRounding::kNearest);
int ScaleByWholeRatio(int pixels, int dpi);

// A BITMAPINFO for a device-independent bitmap, its colour table filled up to what GDI will read.
Bytes PictureBitmapInfo(const Picture& dib);

// Both give null on failure. A black-and-white bitmap becomes a monochrome one, and so is drawn in
// the text and background colours of the context that it is copied to.
GdiPtr<HBITMAP> PictureCreateBitmap(HDC dc, const Picture& bitmap);
GdiPtr<HMETAFILE> PictureCreateMetafile(const Picture& metafile);

// Plays a metafile with these extents into `target`, leaving the context as it was.
bool PlayMetafileInto(HDC dc, HMETAFILE metafile, int mappingMode, SIZE extents,
                      const RECT& target);
