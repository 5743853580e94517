/*
 * Encodes a picture as a BMP file and a set of hotspots as a list file. The two encoders are
 * independent and keep no state; sizes and counts that stand before the data are worked out from
 * the input first.
 */
#include "titlebuilder/image_files.h"

#include <algorithm>

namespace titlebuilder {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

enum Compression : uint32_t { kPlain = 0, kRle8 = 1, kRle4 = 2 };
enum Shape : uint16_t { kRectangle = 0, kCircle = 1, kPolygon = 2 };

void WriteRecord(ByteWriter& out, const ListHotspot& hotspot, int index) {
    const auto [x, y, width, height] = hotspot.area;
    const Shape shape = !hotspot.corners.empty() ? kPolygon : hotspot.round ? kCircle : kRectangle;
    out.U16(shape).I16(hotspot.layer).U16(index);
    // The list stores edges, not sizes: an area at 10, 20 of 30 by 40 ends at 40, 60. As a circle
    // it gets the centre 25, 40 and the radius 15, half its shorter side.
    out.I16(x).I16(y).I16(x + width).I16(y + height).I16(0);
    out.U16(hotspot.text.size()).Text(hotspot.text);
    if (shape == kCircle)
        out.U16(x + width / 2).U16(y + height / 2).U16(std::min(width, height) / 2);
    // Other shapes have no corners, so for them neither the count nor the loop below writes
    // anything.
    if (shape == kPolygon) out.U16(hotspot.corners.size());
    for (const ListPoint& corner : hotspot.corners) out.I16(corner.x).I16(corner.y);
}

}  // namespace

Bytes EncodeBmp(const Variant& dib, ByteSpan runs) {
    const Picture& picture = dib.picture;
    const ByteSpan bits = runs.empty() ? ByteSpan(picture.bits) : runs;
    // Each palette colour takes 4 bytes: 256 colours put the bits at 14 + 40 + 1024 = 1078.
    const uint32_t bitsOffset = kFileHeaderSize + kInfoHeaderSize + 4 * picture.palette.size();
    ByteWriter out;
    out.Text("BM").U32(bitsOffset + bits.size()).U32(0).U32(bitsOffset);
    out.U32(kInfoHeaderSize).I32(picture.width).I32(picture.height).U16(1).U16(picture.bitCount);
    out.U32(runs.empty() ? kPlain : picture.bitCount == 8 ? kRle8 : kRle4).U32(bits.size());
    out.U32(0).U32(0).U32(picture.palette.size()).U32(0);
    for (const uint32_t color : picture.palette) out.U32(color);
    return out.Append(bits).Release();
}

Bytes EncodeHotspotList(int width, int height, const std::vector<ListHotspot>& hotspots) {
    int layers = 0;
    // The highest layer in use; it stays 0 when the list is empty or holds only layer 0.
    for (const ListHotspot& hotspot : hotspots) layers = std::max(layers, hotspot.layer);
    const int count = static_cast<int>(hotspots.size());
    ByteWriter out;
    // The last field is the highest index. An empty list stores 0, since -1 would turn into 65535.
    out.Text("PLY2").U16(2).U16(0).U16(count).U16(std::max(count - 1, 0));
    out.I32(width).I32(height).Zeros(4).U16(layers).Zeros(20);
    for (int index = 0; index < count; ++index) WriteRecord(out, hotspots[index], index);
    return out.Release();
}

}  // namespace titlebuilder
