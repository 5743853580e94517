// Hotspot lists: files tagged "PLY2" that lay rectangles, circles and polygons over a picture.
#pragma once

#include <optional>
#include <string>

#include "bytes/bytes.h"
#include "viewer/imagewnd/hotspot_map.h"

// Nullopt for a list that is too large or has another tag or version. A list that is cut short
// keeps the records before the cut. `name`, when given, receives the list's name.
std::optional<HotspotMap> HotspotMapParsePly2(ByteSpan list, std::string* name = nullptr);
