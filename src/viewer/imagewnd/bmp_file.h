// Windows BMP files of 1 to 32 bits per pixel, plain or in runs (RLE4, RLE8).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "bytes/bytes.h"
#include "viewer/bitmap/picture.h"

inline constexpr char kBmpSignature[] = "BM";
inline constexpr size_t kBmpFileHeaderSize = 14;

enum class BmpCompression : uint32_t { kNone = 0, kRle8 = 1, kRle4 = 2 };

struct BmpFile {
    Picture picture;  // expanded, from the bottom row up
    BmpCompression compression = BmpCompression::kNone;
    ByteSpan storedBits;  // within the file
};

// Nullopt for a damaged file and for any other compression.
std::optional<BmpFile> ReadBmpFile(ByteSpan file);

// Makes a BMP file of a packed DIB, which is what a bitmap resource holds.
Bytes BmpFileFromPackedDib(ByteSpan dib);
