/*
 * Decodes the start of a picture variant in its stored order: type and packing, the fields that
 * belong to that type, then the sizes and offsets common to both kinds. The order of the reads is
 * the format, since packed fields vary in length and each read starts where the last one ended.
 */
#include "viewer/bitmap/variant_header.h"

#include "engine/datapres/packed_number.h"

namespace {

// Two bytes, or four when the lowest bit is set; that bit is not part of the value.
int32_t ReadPacked16Or32(ByteReader& in) {
    uint32_t packed = in.U16();
    // The words 0x0005 and 0x0001 join to 0x00010005 and give 0x8002; the single word 0x0006 gives
    // 3. The shift clears the top bit, so the result is never negative.
    if (packed & 1) packed |= uint32_t{in.U16()} << 16;
    return static_cast<int32_t>(packed >> 1);
}

void ReadBitmapFields(ByteReader& in, VariantHeader& header) {
    ReadPacked16Or32(in);  // the two resolutions: every bitmap counts as kPictureDpi
    ReadPacked16Or32(in);
    header.planes = UnpackU16(in);
    header.bitCount = UnpackU16(in);
    header.width = ReadPacked16Or32(in);
    header.height = ReadPacked16Or32(in);
    header.colorsUsed = ReadPacked16Or32(in);
    header.importantColors = ReadPacked16Or32(in);
}

void ReadMetafileFields(ByteReader& in, VariantHeader& header) {
    header.mappingMode = UnpackU16(in);
    header.width = in.U16();
    header.height = in.U16();
    header.expandedSize = ReadPacked16Or32(in);
}

}  // namespace

std::optional<VariantHeader> ReadVariantHeader(ByteReader& in) {
    VariantHeader header;
    header.type = static_cast<PictureType>(in.U8());
    header.packing = static_cast<PicturePacking>(in.U8());
    if (header.type == PictureType::kMetafile) {
        ReadMetafileFields(in, header);
    } else if (header.type == PictureType::kDib || header.type == PictureType::kDeviceBitmap) {
        ReadBitmapFields(in, header);
    } else {
        // Without a known type the layout of the following fields is unknown, so nothing more is
        // read.
        return std::nullopt;
    }
    header.bitsSize = ReadPacked16Or32(in);
    header.hotspotsSize = ReadPacked16Or32(in);
    header.bitsOffset = in.I32();
    header.hotspotsOffset = in.I32();
    return in.Ok() ? std::optional{header} : std::nullopt;
}
