/*
 * Expands one variant into a Picture, or into nothing if its header, bits, hotspots or palette
 * fail. The size of a bitmap is computed from its dimensions, so these are checked first; that of
 * a metafile is the one its header states. Either size must be one that the stored bytes could
 * expand to before a buffer is allocated. A metafile must then also pass IsPlayableMetafile, as
 * GDI will run through its records.
 */
#include <algorithm>
#include <utility>

#include "engine/lz/lz.h"
#include "engine/lz/lz_format.h"
#include "engine/lz/rle.h"
#include "viewer/bitmap/metafile_check.h"
#include "viewer/bitmap/picture.h"
#include "viewer/bitmap/variant_header.h"

namespace {

constexpr int kMaxBitmapExtent = 0x7FFF;
constexpr int kMaxPlanes = 4;
constexpr int kMaxPaletteSize = 256;
constexpr int64_t kMaxExpandedSize = 64 << 20;
constexpr size_t kHotspotEntrySize = 15;

// The most that `stored` bytes can expand to, so that a larger claim is refused before memory is
// spent on it. An RLE pair repeats a byte up to 127 times; an LZ group is a flag byte and up to
// eight references of two bytes each.
int64_t MostUnpacked(PicturePacking packing, int64_t stored) {
    constexpr int64_t kRunPair = 2;
    constexpr int64_t kLongestRun = 0x7F;
    constexpr int64_t kReference = 2;
    constexpr int64_t kGroup = 1 + kReference * kLzGroupSize;
    switch (packing) {
        case PicturePacking::kNone: return stored;
        // Ten stored bytes are five pairs and give at most 635 bytes.
        case PicturePacking::kRle: return stored / kRunPair * kLongestRun;
        case PicturePacking::kLz: {
            // What is left after the whole groups starts with a flag byte. Twenty stored bytes are
            // one group of 17 and 3 more: the flag and one reference, so nine references in all.
            // An odd last byte counts as one literal, and the maximum with 0 covers an empty
            // remainder.
            const int64_t tokenBytes = std::max<int64_t>(stored % kGroup - 1, 0);
            return stored / kGroup * kLzGroupSize * kLzMaxLength +
                   tokenBytes / kReference * kLzMaxLength + tokenBytes % kReference;
        }
    }
    // Reached for a packing value outside the enum; ExpandBits then refuses any size above 0.
    return 0;
}

std::optional<ByteSpan> Slice(ByteSpan variant, int32_t offset, int32_t size) {
    ByteReader in(variant);
    in.Seek(offset);
    const ByteSpan part = in.Take(size);
    return in.Ok() ? std::optional{part} : std::nullopt;
}

// The number of bytes written; nullopt for a packing that is not known.
std::optional<size_t> Unpack(PicturePacking packing, ByteSpan stored, std::span<uint8_t> out) {
    switch (packing) {
        case PicturePacking::kNone:
            // Stored bits may be longer than the picture needs; the surplus is ignored.
            stored = stored.first(std::min(stored.size(), out.size()));
            std::ranges::copy(stored, out.begin());
            return stored.size();
        case PicturePacking::kRle: return RleDecompress(stored, out);
        case PicturePacking::kLz: return LzDecompress(stored, out);
    }
    return std::nullopt;
}

// The first `size` bytes of the variant's bits. Packed bits that expand to fewer leave the rest
// zero, so that a bitmap shows its missing rows in the first colour of its palette; bits stored as
// they are must all be there.
std::optional<Bytes> ExpandBits(ByteSpan variant, const VariantHeader& header, int64_t size) {
    const auto stored = Slice(variant, header.bitsOffset, header.bitsSize);
    const int64_t most = MostUnpacked(header.packing, header.bitsSize);
    // Tested before the allocation below, so that a small variant cannot claim a huge buffer.
    if (!stored || size > std::min(kMaxExpandedSize, most)) return std::nullopt;
    Bytes bits(static_cast<size_t>(size));
    const std::optional<size_t> expanded = Unpack(header.packing, *stored, bits);
    const bool whole = expanded == bits.size() || header.packing != PicturePacking::kNone;
    return expanded && whole ? std::optional{std::move(bits)} : std::nullopt;
}

// Besides refusing nonsense, these limits keep BitmapSize in range: a row has at most 32767 * 32 =
// 1048544 bits, which fits an int.
bool IsPossibleBitmap(const VariantHeader& header) {
    constexpr int kBitCounts[] = {1, 4, 8, 16, 24, 32};
    const int maxPlanes = header.type == PictureType::kDib ? 1 : kMaxPlanes;
    return header.width > 0 && header.width <= kMaxBitmapExtent && header.height > 0 &&
           header.height <= kMaxBitmapExtent && header.planes > 0 && header.planes <= maxPlanes &&
           std::ranges::count(kBitCounts, header.bitCount) > 0 &&
           header.colorsUsed <= kMaxPaletteSize;
}

int64_t BitmapSize(const VariantHeader& header) {
    // Rows of a DIB are padded to 32 bits, those of a device bitmap to 16. Ten pixels of 4 bits
    // are 40 bits, which take 8 bytes in a DIB and 6 in a device bitmap.
    const int rowUnit = header.type == PictureType::kDib ? 32 : 16;
    const int64_t rowBits = (header.width * header.bitCount + rowUnit - 1) / rowUnit * rowUnit;
    // The 64-bit row size comes first, so the whole product is worked out in 64 bits.
    return rowBits / 8 * header.planes * header.height;
}

std::optional<PictureHotspots> ReadHotspots(ByteSpan variant, const VariantHeader& header) {
    PictureHotspots hotspots;
    // Having no hotspots is normal, whereas a damaged hotspot block makes BitmapExpand reject the
    // whole picture.
    if (header.hotspotsSize == 0) return hotspots;
    const auto stored = Slice(variant, header.hotspotsOffset, header.hotspotsSize);
    if (!stored) return std::nullopt;

    ByteReader in(*stored);
    in.Skip(1);
    const size_t count = in.U16();
    const int32_t dataSize = in.I32();
    // The entries get a reader of their own, while `in` moves past them to the trailing data.
    ByteReader entries = in.Sub(count * kHotspotEntrySize);
    const ByteSpan data = in.Take(dataSize);
    // Checked before the vector grows, so that memory is spent only on entries that are really
    // there. The loop below needs no check of its own, for it reads exactly kHotspotEntrySize
    // bytes an entry.
    if (!in.Ok()) return std::nullopt;

    hotspots.data.assign(data.begin(), data.end());
    hotspots.entries.resize(count);
    for (PictureHotspot& entry : hotspots.entries) {
        entry.type = entries.U8();
        entry.flags = entries.U8();
        entries.Skip(1);
        entry.x = entries.I16();
        entry.y = entries.I16();
        entry.width = entries.I16();
        entry.height = entries.I16();
        entry.value = entries.I32();
    }
    return hotspots;
}

std::optional<Bytes> ExpandMetafile(ByteSpan variant, const VariantHeader& header) {
    auto bits = ExpandBits(variant, header, header.expandedSize);
    return bits && IsPlayableMetafile(*bits) ? std::move(bits) : std::nullopt;
}

std::optional<Bytes> ExpandBitmap(ByteSpan variant, const VariantHeader& header) {
    if (!IsPossibleBitmap(header)) return std::nullopt;
    return ExpandBits(variant, header, BitmapSize(header));
}

}  // namespace

std::optional<Picture> BitmapExpand(ByteSpan variant) {
    ByteReader in(variant);
    const auto header = ReadVariantHeader(in);
    if (!header) return std::nullopt;

    auto bits = header->type == PictureType::kMetafile ? ExpandMetafile(variant, *header)
                                                       : ExpandBitmap(variant, *header);
    auto hotspots = ReadHotspots(variant, *header);
    if (!bits || !hotspots) return std::nullopt;

    // The palette follows the header directly, where `in` still stands; the bits and hotspots were
    // read through their own offsets. The mask clears the unused top byte, which IsBlackAndWhite
    // relies on when it compares whole values.
    std::vector<uint32_t> palette(header->colorsUsed);
    for (uint32_t& color : palette) color = in.U32() & 0xFFFFFF;
    if (!in.Ok()) return std::nullopt;

    return Picture{.type = header->type,
                   .width = header->width,
                   .height = header->height,
                   .bits = std::move(*bits),
                   .hotspots = std::move(*hotspots),
                   .planes = header->planes,
                   .bitCount = header->bitCount,
                   .importantColors = static_cast<uint32_t>(header->importantColors),
                   .palette = std::move(palette),
                   .mappingMode = header->mappingMode};
}
