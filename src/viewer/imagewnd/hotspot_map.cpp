/*
 * Stores the hotspots and regions of a picture and finds the one under a point. The map owns each
 * item through a unique_ptr, so the plain pointers in the index, the region list and the trees
 * stay valid while the item list grows. Hotspots go into a tree for their layer, whose dividing
 * lines follow from the map's extent alone. Insertion and search must therefore walk with the same
 * extent, and a change of extent rebuilds the trees.
 */
#include "viewer/imagewnd/hotspot_map.h"

#include <algorithm>
#include <utility>

namespace {

// The part of the extent that a node stands for, on the way down a tree. The axes take turns.
class Cell {
public:
    explicit Cell(SIZE extent) : divided_{0, extent.cx - 1}, other_{0, extent.cy - 1} {}

    LONG Along(LONG x, LONG y) const { return dividesX_ ? x : y; }
    // Both ends of a range are included. For 0 to 99 the line is at 50, the low half is 0 to 49
    // with its line at 25, and the high half is 50 to 99 with its line at 75.
    LONG Middle() const { return divided_.first + (divided_.last - divided_.first + 1) / 2; }

    void Descend(bool low) {
        divided_ = low ? Range{divided_.first, Middle() - 1} : Range{Middle(), divided_.last};
        // The next level divides the other axis.
        std::swap(divided_, other_);
        dividesX_ = !dividesX_;
    }

private:
    struct Range {
        LONG first;
        LONG last;
    };
    Range divided_;
    Range other_;
    bool dividesX_ = true;
};

// The squares are taken in 64 bits, where large distances do not overflow.
int64_t DistanceSquared(POINT a, POINT b) {
    const int64_t dx = a.x - b.x;
    const int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// By the even-odd rule.
bool PointInPolygon(const HotspotPolygon& polygon, POINT point) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const POINT from = polygon[i];
        const POINT to = polygon[(i + 1) % polygon.size()];
        // Skips edges that do not cross the point's height, horizontal ones included, so the
        // division below is never by 0. Counting only one end as on the line keeps a shared corner
        // from counting twice.
        if ((from.y <= point.y) == (to.y <= point.y)) continue;
        // For an edge from (0, 0) to (10, 20) and a point at y = 10, run is 10 * 10 / 20 = 5, so
        // points left of 5 cross it.
        const int64_t run = int64_t{to.x - from.x} * (point.y - from.y) / (to.y - from.y);
        if (point.x < from.x + run) inside = !inside;
    }
    return inside;
}

// The bounds limit every shape, and PtInRect leaves out their right and bottom edges. A rectangle
// needs no further test.
bool Contains(const HotspotItem& item, POINT point) {
    if (!PtInRect(&item.bounds, point)) return false;
    if (const auto* circle = std::get_if<HotspotCircle>(&item.shape))
        return DistanceSquared(circle->center, point) <= int64_t{circle->radius} * circle->radius;
    const auto* polygon = std::get_if<HotspotPolygon>(&item.shape);
    return !polygon || PointInPolygon(*polygon, point);
}

bool Overlaps(const RECT& bounds, SIZE extent) {
    return extent.cx > 0 && extent.cy > 0 && bounds.left <= bounds.right &&
           bounds.top <= bounds.bottom && bounds.left < extent.cx && bounds.right > 0 &&
           bounds.top < extent.cy && bounds.bottom > 0;
}

// The item must overlap the extent, or no dividing line would ever meet it.
void HotspotTreeInsert(HotspotNode& root, SIZE extent, const HotspotItem& item) {
    HotspotNode* node = &root;
    for (Cell cell(extent);;) {
        // In an extent of 100 by 60, an item from (10, 5) to (40, 20) is left of x = 50, then
        // above y = 30, and stays at the third node, whose line x = 25 it straddles.
        const bool low = cell.Along(item.bounds.right, item.bounds.bottom) < cell.Middle();
        if (!low && cell.Along(item.bounds.left, item.bounds.top) <= cell.Middle()) break;
        std::unique_ptr<HotspotNode>& child = low ? node->low : node->high;
        if (!child) child = std::make_unique<HotspotNode>();
        node = child.get();
        cell.Descend(low);
    }
    node->items.push_back(&item);
}

const HotspotItem* HotspotTreeFind(const HotspotNode& root, SIZE extent, POINT point) {
    Cell cell(extent);
    for (const HotspotNode* node = &root; node;) {
        // Backwards, so that of overlapping items in a node the one added last wins. Between nodes
        // the one nearer the root wins.
        for (auto item = node->items.rbegin(); item != node->items.rend(); ++item) {
            if (Contains(**item, point)) return *item;
        }
        const LONG along = cell.Along(point.x, point.y);
        // Items in the children lie wholly to one side of the line, so none of them can contain a
        // point on it.
        if (along == cell.Middle()) break;
        const bool low = along < cell.Middle();
        node = (low ? node->low : node->high).get();
        cell.Descend(low);
    }
    return nullptr;
}

// Slots of byIndex that no item has taken are null too.
const HotspotItem* ItemAt(const std::vector<const HotspotItem*>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

}  // namespace

HotspotMap HotspotMapCreate(SIZE extent, int layerCount, int indexCapacity) {
    HotspotMap map;
    map.extent = extent;
    map.layerCount = layerCount;
    HotspotMapGrowIndex(map, indexCapacity);
    return map;
}

// Never shrinks. Make room before adding: an item beyond the end is left out of byIndex, and
// growing later does not enter it.
void HotspotMapGrowIndex(HotspotMap& map, int capacity) {
    if (capacity > std::ssize(map.byIndex)) map.byIndex.resize(capacity);
}

bool HotspotMapAddItem(HotspotMap& map, HotspotItem item) {
    if (item.layer < kRegionLayer || item.layer > map.layerCount) return false;
    if (!Overlaps(item.bounds, map.extent)) return false;

    // `item` has been moved from after this, so the rest works on `added`.
    const HotspotItem& added =
        *map.items.emplace_back(std::make_unique<HotspotItem>(std::move(item)));
    if (added.index < std::ssize(map.byIndex)) map.byIndex[added.index] = &added;
    // Regions are reached by number or index only. They are in no tree and do not count as
    // hotspots.
    if (added.layer == kRegionLayer) {
        map.regions.push_back(&added);
        return true;
    }
    ++map.hotspotCount;
    map.indexEnd = std::max(map.indexEnd, added.index + 1);
    HotspotTreeInsert(map.roots[added.layer], map.extent, added);
    return true;
}

bool HotspotMapSetExtent(HotspotMap& map, SIZE extent) {
    if (map.hotspotCount > 1) return false;
    // The dividing lines move with the extent, so the trees are built anew.
    map.extent = extent;
    map.roots.clear();
    for (const std::unique_ptr<HotspotItem>& item : map.items) {
        // The bounds must be updated before the overlap test and the insertion, which both read
        // them. Items outside the new extent stay in the map but cannot be hit.
        if (item->coversWindow) item->bounds = {0, 0, extent.cx, extent.cy};
        if (item->layer != kRegionLayer && Overlaps(item->bounds, extent))
            HotspotTreeInsert(map.roots[item->layer], extent, *item);
    }
    return true;
}

const HotspotItem* HotspotMapGetItem(const HotspotMap& map, int index) {
    return ItemAt(map.byIndex, index);
}

const HotspotItem* HotspotMapNthRegion(const HotspotMap& map, int n) {
    return ItemAt(map.regions, n);
}

const HotspotItem* HotspotMapFindInLevel(const HotspotMap& map, int layer, POINT point) {
    const auto root = map.roots.find(layer);
    if (root == map.roots.end()) return nullptr;
    // Keeps the low 16 bits of each coordinate, so -1 becomes 65535.
    const POINT inMap{static_cast<uint16_t>(point.x), static_cast<uint16_t>(point.y)};
    return HotspotTreeFind(root->second, map.extent, inMap);
}

const HotspotItem* HotspotMapFindAt(const HotspotMap& map, POINT point) {
    // The map of roots is ordered by layer, which makes the lowest layer with a hit win.
    for (const auto& [layer, root] : map.roots) {
        if (const HotspotItem* item = HotspotMapFindInLevel(map, layer, point)) return item;
    }
    return nullptr;
}

const Bytes* HotspotMapItemDataAt(const HotspotMap& map, int layer, POINT point) {
    const HotspotItem* item = HotspotMapFindInLevel(map, layer, point);
    return item ? &item->data : nullptr;
}
