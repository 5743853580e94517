// Loading and drawing what an image window shows.
#pragma once

#include <windows.h>

#include "viewer/imagewnd/image_window_data.h"

// Does its work once, and sizes the window for `dc`. A picture that is not there leaves the size
// 0 by 0; one that cannot be read gets a small box with its name.
void ImageWindowLoad(ImageWindowData& data, HDC dc);

enum class ImageUse {
    kScreen,  // with the marks of hotspots, without the notice
    kOutput,  // in print and in copies: the other way round
};

// Loads first when that has not been tried.
void ImageWindowDraw(ImageWindowData& data, HDC dc, const RECT& rect, ImageUse use);
