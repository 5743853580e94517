/*
 * Parses lists of hotspots into maps and checks which hotspot is found at a point. A short list
 * written out by hand covers the format and its damage, byte by byte. The search is then compared
 * with a plain scan over random shapes, which go through the encoder and the parser first, so that
 * a fault in any of these steps shows up as a disagreement.
 */
#include "viewer/imagewnd/hotspot_map.h"

#include <algorithm>
#include <random>

#include "image_view.h"
#include "viewer/imagewnd/ply2.h"

using namespace titlebuilder;

namespace {

// Worked out by hand: 100 by 50, named "ab", with a circle, a region and a triangle.
// clang-format off
const Bytes kList{
    'P', 'L', 'Y', '2', 2, 0, 9, 9, 3, 0, 5, 0, 100, 0, 0, 0, 50, 0, 0, 0, 9, 9, 9, 9, 1, 0,
    9, 9, 9, 9, 9, 9, 9, 9, 2, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 'a', 'b',
    1, 0, 1, 0, 5, 0, 10, 0, 10, 0, 31, 0, 31, 0, 1, 0, 9, 1, 0, 'O', 20, 0, 20, 0, 10, 0,
    0, 0, 0, 0, 1, 0, 0, 0, 40, 0, 100, 0, 50, 0, 0, 0, 0, 0,
    2, 0, 1, 0, 2, 0, 60, 0, 0, 0, 90, 0, 30, 0, 0, 0, 1, 0, 'A',
    3, 0, 60, 0, 30, 0, 60, 0, 0xFB, 0xFF, 90, 0, 30, 0};
// clang-format on

std::string TextAt(const HotspotMap& map, POINT point) {
    const Bytes* data = HotspotMapItemDataAt(map, 3, point);
    // c_str() ends the text at its first zero byte. The temporary string lives until the result
    // has been built from it.
    return data ? std::string(AsText(*data)).c_str() : "none";
}

TEST(HotspotList, ShapesAreHitByTheirOutlines) {
    std::string name;
    const auto map = HotspotMapParsePly2(kList, &name);
    ASSERT_TRUE(map);
    EXPECT_EQ(name, "ab");
    EXPECT_EQ(map->hotspotCount, 2);
    // One more than the highest index in the list, the circle's 5.
    EXPECT_EQ(map->indexEnd, 6);
    EXPECT_EQ(HotspotMapNthRegion(*map, 0)->bounds, (RECT{0, 40, 100, 50}));
    // The circle has its centre at 20, 20 and a radius of 10: 6² + 8² = 100 is a hit, 7² + 8² =
    // 113 is not. The triangle's corner at y = -5 counts as 0, so its edge runs from 60, 0 to 90,
    // 30 and passes 70, 10, which is already outside; from -5 that point would be inside. The
    // point 50, 45 lies in the region, which is no hotspot.
    const std::pair<POINT, const char*> cases[] = {
        {{20, 20}, "O"}, {{26, 28}, "O"},    {{27, 28}, "none"}, {{11, 11}, "none"},
        {{69, 10}, "A"}, {{70, 10}, "none"}, {{50, 45}, "none"}, {{-1, -1}, "none"}};
    for (const auto& [point, text] : cases)
        EXPECT_EQ(TextAt(*map, point), text) << point.x << "," << point.y;
}

TEST(HotspotList, DamageGivesNoMapOrFewerHotspots) {
    for (size_t size = 0; size < kList.size(); ++size) {
        const auto map = HotspotMapParsePly2(ByteSpan(kList).first(size));
        // The header takes 46 bytes, and without it there is no map. The circle ends at byte 74,
        // and from there on one hotspot is kept. The triangle comes last and needs the whole list.
        EXPECT_EQ(map ? map->hotspotCount : -1, size < 46 ? -1 : size < 74 ? 0 : 1) << size;
    }
    for (const size_t tagOrVersion : {3, 4}) {
        Bytes other = kList;
        --other[tagOrVersion];
        EXPECT_FALSE(HotspotMapParsePly2(other));
    }
    Bytes large = kList;
    // Appends zeros and changes nothing else, so the length is what gets it refused.
    large.resize(46 + 65535);
    EXPECT_FALSE(HotspotMapParsePly2(large));
}

TEST(HotspotMap, RefusesInvertedAndOutsideRectangles) {
    HotspotMap map = HotspotMapCreate({100, 50}, 2, 0);
    // Right and bottom edges are exclusive: a rectangle that ends at 0 or starts at 100 shares no
    // pixel with the map. The one accepted below shares a single pixel.
    for (const RECT& bounds : {RECT{90, 1, 10, 2},
                               {1, 40, 2, 10},
                               {100, 0, 110, 9},
                               {-9, 0, 0, 9},
                               {1, 50, 2, 60},
                               {1, -9, 2, 0}})
        EXPECT_FALSE(HotspotMapAddItem(map, {.bounds = bounds})) << testing::PrintToString(bounds);
    EXPECT_FALSE(HotspotMapAddItem(map, {.layer = 3, .bounds = {0, 0, 9, 9}}));
    EXPECT_TRUE(HotspotMapAddItem(map, {.bounds = {99, 49, 200, 200}}));
}

// The polygons are the lower left halves of squares, which needs no general polygon test.
bool PlainlyContains(const ListHotspot& shape, int x, int y) {
    const auto [left, top, width, height] = shape.area;
    const int dx = x - left;
    const int dy = y - top;
    if (dx < 0 || dy < 0 || dx >= width || dy >= height) return false;
    // True below the diagonal and false on it: in a square of 10, 3, 4 is inside and 4, 4 is not.
    if (!shape.corners.empty()) return dx < dy;
    const int radius = width / 2;
    return !shape.round ||
           (dx - radius) * (dx - radius) + (dy - radius) * (dy - radius) <= radius * radius;
}

TEST(HotspotMap, TreeAgreesWithAPlainScan) {
    // A fixed seed, so that a failure comes back with the same round and point.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    int hits = 0;
    for (int round = 0; round < 100; ++round) {
        const int width = 1 + below(300);
        const int height = 1 + below(300);
        std::vector<ListHotspot> shapes(1 + below(80));
        for (ListHotspot& shape : shapes) {
            // Shapes start inside the picture, but may reach up to 39 pixels past its edges.
            const int x = below(width), y = below(height), side = 1 + below(40), kind = below(3);
            shape = {.area = {x, y, side, kind == 0 ? 1 + below(40) : side}, .round = kind == 1};
            if (kind == 2) shape.corners = {{x, y}, {x + side, y + side}, {x, y + side}};
            shape.layer = 1 + below(3);
        }
        const auto map = HotspotMapParsePly2(EncodeHotspotList(width, height, shapes));
        for (int i = 0; i < 500; ++i) {
            // Up to 9 pixels past the right and bottom edges, where shapes that stick out must
            // still be found.
            const int x = below(width + 10), y = below(height + 10);
            const auto contains = [&](const auto& shape) { return PlainlyContains(shape, x, y); };
            const HotspotItem* found = HotspotMapFindAt(*map, {x, y});
            ASSERT_EQ(found != nullptr, std::ranges::any_of(shapes, contains)) << round << ":" << i;
            // Where shapes overlap, any of those that contain the point will do. The index works
            // as a position in the vector because the shapes are encoded in that order.
            ASSERT_TRUE(!found || contains(shapes[found->index])) << round << ":" << i;
            hits += found != nullptr;
        }
    }
    // Of 50000 points, or the agreement might be mostly about empty places.
    EXPECT_GT(hits, 5000);
}

}  // namespace
