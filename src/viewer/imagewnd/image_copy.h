// Copies of an image window's picture, with its caption and notice.
#pragma once

#include <windows.h>

#include "viewer/imagewnd/image_window_data.h"
#include "viewer/winlayer/clip_items.h"

// For format 0, CF_BITMAP and CF_DIB: the palette, if any, a DIB and a bitmap. For CF_PALETTE the
// palette alone, and for any other format nothing.
ClipItemList ImageWindowClipItems(ImageWindowData& data, UINT format);

// Puts the palette and a bitmap on the clipboard.
void ImageWindowCopy(ImageWindowData& data);
