// Fills the hotspot map of an image window. Windows that are made for printing get none.
#pragma once

#include <windows.h>

#include <string_view>

#include "bytes/bytes.h"
#include "viewer/records/hotspot_info.h"

// Makes room for `count` more hotspots on a picture of this size; false when there can be none.
bool ImageWindowBeginHotspots(HWND window, int count, SIZE size);

// A `region` is no hotspot, but can show a search hit. False when there is no map or it refuses.
bool ImageWindowAddHotspot(HWND window, bool region, const RECT& bounds, HotspotKind kind,
                           ByteSpan data);

// Makes the whole window one hotspot, whatever size it turns out to have.
void ImageWindowAddMacro(HWND window, std::string_view macro);

// Lays a hotspot list over the hotspots so far. One that cannot be read leaves none at all.
void ImageWindowSetHotspots(HWND window, ByteSpan list);
