// The fields at the start of a picture variant, as they are stored.
#pragma once

#include <cstdint>
#include <optional>

#include "bytes/bytes.h"
#include "viewer/bitmap/picture.h"

struct VariantHeader {
    PictureType type = PictureType::kDib;
    PicturePacking packing = PicturePacking::kNone;
    int32_t width = 0;
    int32_t height = 0;

    // Bitmaps only.
    int planes = 1;
    int bitCount = 0;
    int32_t colorsUsed = 0;
    int32_t importantColors = 0;

    // Metafiles only.
    int mappingMode = 0;
    int32_t expandedSize = 0;

    // Offsets count from the variant's start.
    int32_t bitsSize = 0;
    int32_t hotspotsSize = 0;
    int32_t bitsOffset = 0;
    int32_t hotspotsOffset = 0;
};

// Leaves `in` at a bitmap's palette. Nullopt when the variant is cut short or is not a picture.
std::optional<VariantHeader> ReadVariantHeader(ByteReader& in);
