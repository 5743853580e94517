/*
 * Turns the bytes of a hotspot list into a HotspotMap, in the order they are stored: header, name,
 * then records of bounds, target data and shape. The reads go unchecked one by one; each stage
 * asks the reader once at its end whether all of them succeeded. A failed header rejects the list,
 * while a failed record just ends it.
 */
#include "viewer/imagewnd/ply2.h"

#include <algorithm>

namespace {

constexpr std::string_view kTag = "PLY2";
constexpr uint16_t kVersion = 2;
constexpr size_t kMaxBodySize = 65534;
constexpr uint32_t kMaxExtent = 0xFFFF;

enum class ShapeCode : uint16_t { kCircle = 1, kPolygon = 2 };

struct ListHeader {
    int recordCount = 0;
    int highestIndex = 0;
    SIZE extent{};
    int layerCount = 0;
    size_t nameLength = 0;
};

std::optional<ListHeader> ReadHeader(ByteReader& in) {
    if (AsText(in.Take(kTag.size())) != kTag || in.U16() != kVersion) return std::nullopt;
    ListHeader header;
    in.Skip(2);
    header.recordCount = in.U16();
    header.highestIndex = in.U16();
    header.extent.cx = std::min(in.U32(), kMaxExtent);
    header.extent.cy = std::min(in.U32(), kMaxExtent);
    in.Skip(4);
    header.layerCount = in.U16();
    in.Skip(8);
    header.nameLength = in.U16();
    in.Skip(10);
    // The limit covers what follows the header, the name included.
    return in.Ok() && in.Remaining() <= kMaxBodySize ? std::optional{header} : std::nullopt;
}

HotspotPolygon ReadPolygon(ByteReader& in) {
    HotspotPolygon polygon;
    // Braced initialisers run left to right, so x is read before y, as in the circle and the
    // bounds. Negative coordinates become 0.
    for (int left = in.U16(); left > 0 && in.Ok(); --left)
        polygon.push_back({std::max<LONG>(in.I16(), 0), std::max<LONG>(in.I16(), 0)});
    return polygon;
}

HotspotShape ReadShape(ByteReader& in, ShapeCode code) {
    switch (code) {
        case ShapeCode::kCircle: return HotspotCircle{{in.U16(), in.U16()}, in.U16()};
        case ShapeCode::kPolygon: return ReadPolygon(in);
        // An unknown code consumes no shape bytes and counts as a rectangle.
        default: return HotspotRectangle{};
    }
}

std::optional<HotspotItem> ReadRecord(ByteReader& in) {
    HotspotItem item{.kind = HotspotKind::kListEntry};
    const ShapeCode shape{in.U16()};
    const int layer = in.I16();
    // A stored layer of 3 becomes kFirstHotspotLayer + 3; zero and negative ones go to the region
    // layer.
    item.layer = layer > 0 ? kFirstHotspotLayer + layer : kRegionLayer;
    item.index = in.U16();
    item.bounds = {in.I16(), in.I16(), in.I16(), in.I16()};
    in.Skip(in.I16());
    // The added zero byte ends the data, so that it can be read as a C string.
    item.data = ByteWriter().Append(in.Take(in.U16())).U8(0).Release();
    item.shape = ReadShape(in, shape);
    return in.Ok() ? std::optional{std::move(item)} : std::nullopt;
}

}  // namespace

std::optional<HotspotMap> HotspotMapParsePly2(ByteSpan list, std::string* name) {
    ByteReader in(list);
    const auto header = ReadHeader(in);
    if (!header) return std::nullopt;
    const ByteSpan storedName = in.Take(header->nameLength);
    // A cut inside the name is an error just for callers that asked for the name.
    if (name && !in.Ok()) return std::nullopt;
    if (name) *name = AsText(storedName);

    // Indexes count from 0, so a highest index of 7 needs room for 8.
    HotspotMap map = HotspotMapCreate(header->extent, kFirstHotspotLayer + header->layerCount,
                                      header->highestIndex + 1);
    for (int left = header->recordCount; left > 0; --left) {
        auto item = ReadRecord(in);
        if (!item) break;
        HotspotMapAddItem(map, std::move(*item));
    }
    return map;
}
