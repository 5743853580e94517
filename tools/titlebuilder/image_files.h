// The files that image windows read besides stored pictures: BMP files and hotspot lists.
#pragma once

#include <string>
#include <vector>

#include "bytes/bytes.h"
#include "titlebuilder/picture.h"

namespace titlebuilder {

// A BMP file of a variant made by Dib or SolidDib. `runs`, when given, replace its 4 or 8 bit rows.
Bytes EncodeBmp(const Variant& dib, ByteSpan runs = {});

struct ListPoint {
    int x = 0;
    int y = 0;
};

// A polygon when it has corners, else the largest circle in its area when `round`, else that area.
struct ListHotspot {
    PictureArea area;
    std::string text = {};
    bool round = false;
    std::vector<ListPoint> corners = {};
    int layer = 1;  // 0 for a region that only shows search hits
};

// The hotspots are indexed in this order, from 0.
Bytes EncodeHotspotList(int width, int height, const std::vector<ListHotspot>& hotspots);

}  // namespace titlebuilder
