// Stored pictures: a container holds variants of one picture for different devices, and each
// variant expands into a Picture. Nothing here needs a viewer or a device context.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bytes/bytes.h"

enum class PictureType : uint8_t { kDeviceBitmap = 5, kDib = 6, kMetafile = 8 };

enum class PicturePacking : uint8_t { kNone = 0, kRle = 1, kLz = 2 };

// Bitmaps count as this many dots per inch, whatever their variant says.
constexpr int kPictureDpi = 96;

// The type of a hotspot entry that leads nowhere but can carry search hits.
constexpr uint8_t kPictureRegionType = 0x8A;

struct PictureHotspot {
    uint8_t type = 0;  // a hotspot command byte, or kPictureRegionType
    uint8_t flags = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int32_t value = 0;  // the target itself, or the offset of its text in the trailing data
};

struct PictureHotspots {
    std::vector<PictureHotspot> entries;
    Bytes data;  // the trailing data
};

// An expanded variant, checked so far that GDI can be handed its bits.
struct Picture {
    PictureType type = PictureType::kDib;
    int width = 0;  // pixels; for a metafile, its extents in the units of its mapping mode
    int height = 0;
    Bytes bits;  // all rows of a bitmap, or a whole metafile
    PictureHotspots hotspots;

    // Bitmaps only.
    int planes = 1;
    int bitCount = 0;
    uint32_t importantColors = 0;
    std::vector<uint32_t> palette;  // 0x00RRGGBB, which is the layout of an RGBQUAD

    // Metafiles only.
    int mappingMode = 0;
};

// What decides between the variants of a picture.
struct PictureDevice {
    int dpiX = kPictureDpi;
    int dpiY = kPictureDpi;
    int planes = 1;
    int bitCount = 24;
};

// The bytes of each variant, in stored order; none when the container's directory is damaged.
std::vector<ByteSpan> PictureVariants(ByteSpan container);

// How well a variant suits the device, lower being better; nullopt when it is not a picture.
std::optional<int> BitmapVariantScore(ByteSpan variant, const PictureDevice& device);

// The first of the variants that suit the device best.
std::optional<ByteSpan> BitmapChooseVariant(ByteSpan container, const PictureDevice& device);

// Nullopt for a damaged variant and for one that is not a picture.
std::optional<Picture> BitmapExpand(ByteSpan variant);
