#include "engine/datapres/packed_number.h"
#include "engine/lz/lz.h"
#include "engine/lz/rle.h"
#include "titlebuilder/picture.h"

namespace titlebuilder {
namespace {

constexpr size_t kOffsetSize = 4;

void Pack16Or32(size_t value, ByteWriter& out) {
    if (value < 0x8000) {
        out.U16(static_cast<uint16_t>(value << 1));
    } else {
        out.U32(static_cast<uint32_t>(value << 1 | 1));
    }
}

Bytes PackBits(const Variant& variant) {
    const Bytes& bits = variant.picture.bits;
    if (variant.packing == PicturePacking::kRle) return RleCompress(bits);
    return variant.packing == PicturePacking::kLz ? LzCompress(bits) : bits;
}

Bytes EncodeHotspots(const PictureHotspots& hotspots) {
    if (hotspots.entries.empty()) return {};
    ByteWriter out;
    out.U8(1).U16(static_cast<uint16_t>(hotspots.entries.size()));
    out.I32(static_cast<int32_t>(hotspots.data.size()));
    for (const PictureHotspot& entry : hotspots.entries) {
        out.U8(entry.type).U8(entry.flags).U8(0);
        for (const int field : {entry.x, entry.y, entry.width, entry.height}) {
            out.I16(static_cast<int16_t>(field));
        }
        out.I32(entry.value);
    }
    return out.Append(hotspots.data).Release();
}

void WriteBitmapFields(const Picture& bitmap, ByteWriter& out) {
    Pack16Or32(kPictureDpi, out);
    Pack16Or32(kPictureDpi, out);
    PackU16(static_cast<uint16_t>(bitmap.planes), out);
    PackU16(static_cast<uint16_t>(bitmap.bitCount), out);
    Pack16Or32(bitmap.width, out);
    Pack16Or32(bitmap.height, out);
    Pack16Or32(bitmap.palette.size(), out);
    Pack16Or32(bitmap.importantColors, out);
}

void WriteMetafileFields(const Picture& metafile, ByteWriter& out) {
    PackU16(static_cast<uint16_t>(metafile.mappingMode), out);
    out.U16(static_cast<uint16_t>(metafile.width)).U16(static_cast<uint16_t>(metafile.height));
    Pack16Or32(metafile.bits.size(), out);
}

Bytes EncodeVariant(const Variant& variant) {
    const Picture& picture = variant.picture;
    const Bytes bits = PackBits(variant);
    const Bytes hotspots = EncodeHotspots(picture.hotspots);

    ByteWriter out;
    out.U8(static_cast<uint8_t>(picture.type)).U8(static_cast<uint8_t>(variant.packing));
    (picture.type == PictureType::kMetafile ? WriteMetafileFields : WriteBitmapFields)(picture,
                                                                                       out);
    Pack16Or32(bits.size(), out);
    Pack16Or32(hotspots.size(), out);
    const size_t offsets = out.Size();
    out.Zeros(2 * kOffsetSize);
    for (const uint32_t color : picture.palette) out.U32(color);

    out.PatchU32(offsets, static_cast<uint32_t>(out.Size()));
    out.Append(bits);
    out.PatchU32(offsets + kOffsetSize, static_cast<uint32_t>(out.Size()));
    return out.Append(hotspots).Release();
}

}  // namespace

Bytes EncodePicture(const std::vector<Variant>& variants) {
    ByteWriter out;
    out.Text("lp").I16(static_cast<int16_t>(variants.size()));
    size_t entry = out.Size();
    out.Zeros(variants.size() * kOffsetSize);
    for (const Variant& variant : variants) {
        out.PatchU32(entry, static_cast<uint32_t>(out.Size()));
        out.Append(EncodeVariant(variant));
        entry += kOffsetSize;
    }
    return out.Release();
}

}  // namespace titlebuilder
