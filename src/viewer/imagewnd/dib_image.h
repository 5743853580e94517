// The image handler of BMP files.
#pragma once

#include <windows.h>

#include "bytes/bytes.h"
#include "viewer/bitmap/picture.h"
#include "viewer/imagewnd/image_handler.h"

bool DibImageLoad(const ImageLoadBlock& block);
bool DibImageDraw(HDC dc, ImageHandle image, HPALETTE palette, const RECT& target);
bool DibImageFree(ImageHandle image, HPALETTE palette);

// Fills the block's results as DibImageLoad does, from a bitmap that is already expanded.
void DibImageAdopt(Picture dib, const ImageLoadBlock& block);
