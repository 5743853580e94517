// The image handler of pictures in a title's own container. It shows the first variant, a DIB or
// a metafile, and gives the window that variant's hotspots.
#pragma once

#include <windows.h>

#include "viewer/imagewnd/image_handler.h"

bool StoredImageLoad(const ImageLoadBlock& block);
bool StoredImageDraw(HDC dc, ImageHandle image, HPALETTE palette, const RECT& target);
bool StoredImageFree(ImageHandle image, HPALETTE palette);
