// An image window's answers about hotspots and search hits, and the marks that show them.
#pragma once

#include <windows.h>

#include "viewer/imagewnd/image_window_data.h"

// EWIN_HOTSPOTINFO, EWIN_FOCUS, EWIN_HOTSPOTCOUNT, EWIN_HITRECT and EWIN_CLEARHITS.
LRESULT ImageWindowHotspotMessage(ImageWindowData& data, UINT message, WPARAM wParam,
                                  LPARAM lParam);

// Marks the focus or all hotspots, the search hits and the highlight of a window drawn at `rect`.
void ImageWindowDrawHotspots(HDC dc, const ImageWindowData& data, const RECT& rect);
