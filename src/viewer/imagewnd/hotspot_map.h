// The hotspots of one picture: shapes on layers, with a two-dimensional tree for each layer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "bytes/bytes.h"
#include "viewer/records/hotspot_info.h"

// Items of this layer lead nowhere but can carry search hits. Those above it are hotspots.
inline constexpr int kRegionLayer = 1;
inline constexpr int kFirstHotspotLayer = 2;

struct HotspotRectangle {};
struct HotspotCircle {
    POINT center;
    int radius;
};
using HotspotPolygon = std::vector<POINT>;
using HotspotShape = std::variant<HotspotRectangle, HotspotCircle, HotspotPolygon>;

struct HotspotItem {
    HotspotShape shape = {};
    int layer = kFirstHotspotLayer;
    int index = 0;
    RECT bounds{};
    HotspotKind kind = HotspotKind::kOther;
    Bytes data = {};            // the target; a text includes its NUL
    bool coversWindow = false;  // grows and shrinks with the map's extent
};

// Holds the items that straddle its dividing line; the others are in its children.
struct HotspotNode {
    std::vector<const HotspotItem*> items;
    std::unique_ptr<HotspotNode> low;
    std::unique_ptr<HotspotNode> high;
};

// Changed only through the calls below.
struct HotspotMap {
    SIZE extent{};
    int layerCount = 0;
    int hotspotCount = 0;
    int indexEnd = 0;  // one more than the highest index of a hotspot
    std::vector<std::unique_ptr<HotspotItem>> items;
    std::vector<const HotspotItem*> byIndex;
    std::vector<const HotspotItem*> regions;
    std::map<int, HotspotNode> roots;  // by layer
};

HotspotMap HotspotMapCreate(SIZE extent, int layerCount, int indexCapacity);
void HotspotMapGrowIndex(HotspotMap& map, int capacity);

// Refuses an item whose layer the map lacks, or whose bounds are inverted or wholly outside the
// extent. An item takes the place of an earlier one with its index, which can still be hit.
bool HotspotMapAddItem(HotspotMap& map, HotspotItem item);

// False, with nothing changed, when the map has more than one hotspot.
bool HotspotMapSetExtent(HotspotMap& map, SIZE extent);

// Each gives null when there is none. Regions count from 0, and lower layers are hit first.
const HotspotItem* HotspotMapGetItem(const HotspotMap& map, int index);
const HotspotItem* HotspotMapNthRegion(const HotspotMap& map, int n);
const HotspotItem* HotspotMapFindInLevel(const HotspotMap& map, int layer, POINT point);
const HotspotItem* HotspotMapFindAt(const HotspotMap& map, POINT point);
const Bytes* HotspotMapItemDataAt(const HotspotMap& map, int layer, POINT point);
