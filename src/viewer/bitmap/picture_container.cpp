/*
 * Splits a container into its variants and picks the one to expand. Scores are penalties: a bitmap
 * adds one for resolution to one for colours, a metafile has a fixed one, and the lowest wins.
 */
#include "viewer/bitmap/picture.h"
#include "viewer/bitmap/variant_header.h"

namespace {

// A metafile beats any bitmap that has to be stretched, and on a 96 dpi screen only a bitmap that
// would lose colours.
constexpr int kMetafileScore = 50;
constexpr int kStretchedScore = 100;
constexpr int kDistortedScore = 200;
constexpr int kFewerColorsScore = 25;
constexpr int kLostColorsScore = 75;

// Depends on the device alone, so it weighs equally on all bitmaps and only shifts them against a
// metafile: at 120 dpi they start at 100 and lose to its 50.
int ResolutionScore(const PictureDevice& device) {
    if (device.dpiX != device.dpiY) return kDistortedScore;
    return device.dpiX == kPictureDpi ? 0 : kStretchedScore;
}

int ColorScore(const VariantHeader& bitmap, const PictureDevice& device) {
    if (bitmap.bitCount == device.bitCount && bitmap.planes == device.planes) return 0;
    const bool losesColors = bitmap.bitCount * bitmap.planes > device.bitCount * device.planes;
    return losesColors ? kLostColorsScore : kFewerColorsScore;
}

}  // namespace

std::vector<ByteSpan> PictureVariants(ByteSpan container) {
    ByteReader in(container);
    in.Skip(2);  // the signature matters only to the image window
    const int count = in.I16();

    std::vector<ByteSpan> variants;
    uint32_t start = in.U32();
    for (int i = 0; i < count; ++i) {
        // The directory holds only starts. With starts 12 and 40 in a container of 100 bytes, the
        // variants are bytes 12 to 39 and 40 to 99.
        const uint32_t end = i + 1 < count ? in.U32() : static_cast<uint32_t>(container.size());
        if (!in.Ok() || start > end || end > container.size()) return {};
        variants.push_back(container.subspan(start, end - start));
        start = end;
    }
    return variants;
}

std::optional<int> BitmapVariantScore(ByteSpan variant, const PictureDevice& device) {
    ByteReader in(variant);
    const auto header = ReadVariantHeader(in);
    if (!header) return std::nullopt;
    if (header->type == PictureType::kMetafile) return kMetafileScore;
    return ResolutionScore(device) + ColorScore(*header, device);
}

std::optional<ByteSpan> BitmapChooseVariant(ByteSpan container, const PictureDevice& device) {
    std::optional<ByteSpan> best;
    int bestScore = 0;
    for (const ByteSpan variant : PictureVariants(container)) {
        const auto score = BitmapVariantScore(variant, device);
        // Strictly lower, so that the earlier of two equals stays.
        if (score && (!best || *score < bestScore)) {
            best = variant;
            bestScore = *score;
        }
    }
    return best;
}
