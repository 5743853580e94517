/*
 * Turns a BMP file into a picture whose rows run from the bottom up, and wraps a packed DIB in a
 * file header so that it can be read the same way. ReadBmpFile reads the headers and lets
 * IsPossible judge them before it allocates anything. It then reads the colour table and hands the
 * bits to ReadRows or, for runs, to DibExpandRle, which writes through a RunTarget. The arithmetic
 * on strides and rows relies on the limits that IsPossible sets.
 */
#include "viewer/imagewnd/bmp_file.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr size_t kBitsOffsetField = 10;
constexpr size_t kColorsUsedField = 32;  // within the info header
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kColorSize = 4;
constexpr uint32_t kMaxColors = 256;
constexpr int kMaxPalettedBitCount = 8;
// Keeps the sum in Stride within an int: 32767 * 32 + 31 is 1048575.
constexpr int kMaxExtent = 0x7FFF;
constexpr int64_t kMaxExpandedSize = 64 << 20;

// After a count of 0. Higher values announce that many literal pixels.
enum RleEscape : uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

struct InfoHeader {
    int Rows() const { return std::abs(height); }
    // Rows are padded to 4 bytes. Ten pixels of 4 bits are 40 bits, (40 + 31) / 32 is 2, so the
    // row takes 8 bytes.
    int Stride() const { return (width * bitCount + 31) / 32 * 4; }

    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0;  // negative when the top row comes first
    int bitCount = 0;
    BmpCompression compression = BmpCompression::kNone;
    uint32_t colorCount = 0;
};

// Leaves `in` at the colour table.
InfoHeader ReadInfoHeader(ByteReader& in) {
    // Initializers in braces are evaluated from left to right, so the three reads follow the order
    // of the fields in the file.
    InfoHeader header{.size = in.U32(), .width = in.I32(), .height = in.I32()};
    in.Skip(2);  // planes
    header.bitCount = in.U16();
    header.compression = BmpCompression{in.U32()};
    in.Skip(12);  // image size and resolutions
    header.colorCount = in.U32();
    // A count of 0 stands for the full table of a paletted format, 16 colours at 4 bits. Above 8
    // bits it stays 0.
    if (header.colorCount == 0 && header.bitCount <= kMaxPalettedBitCount)
        header.colorCount = 1u << header.bitCount;
    in.Skip(4);  // important colours
    if (header.size < kInfoHeaderSize) in.Fail();
    in.Skip(header.size - kInfoHeaderSize);
    return header;
}

// A value cast from the file that is not in the enum matches no case and is refused. Runs need a
// positive height because RunTarget fills the rows in stored order, without turning them over.
bool SuitsCompression(const InfoHeader& header) {
    constexpr int kBitCounts[] = {1, 4, 8, 16, 24, 32};
    switch (header.compression) {
        case BmpCompression::kNone: return std::ranges::count(kBitCounts, header.bitCount) > 0;
        case BmpCompression::kRle8: return header.bitCount == 8 && header.height > 0;
        case BmpCompression::kRle4: return header.bitCount == 4 && header.height > 0;
    }
    return false;
}

// The order of the tests matters: the extents and the bit count are bounded before Stride and Rows
// are used, and the product is taken in 64 bits. A header that passes expands to at most 64 MiB,
// which fits an int.
bool IsPossible(const InfoHeader& header) {
    return header.width > 0 && header.width <= kMaxExtent && header.height != 0 &&
           header.height >= -kMaxExtent && header.height <= kMaxExtent &&
           header.colorCount <= kMaxColors && SuitsCompression(header) &&
           int64_t{header.Stride()} * header.Rows() <= kMaxExpandedSize;
}

// The bits that runs expand into, and the place of the next pixel.
class RunTarget {
public:
    // Needs a header that passed IsPossible with a run compression, so the bit count is 4 or 8 and
    // a byte holds 2 or 1 pixels.
    explicit RunTarget(const InfoHeader& header)
        : header_(header), perByte_(8 / header.bitCount), bits_(header.Stride() * header.Rows()) {}

    bool IsPastLastRow() const { return y_ >= header_.Rows(); }
    size_t BytesFor(int pixels) const { return (pixels + perByte_ - 1) / perByte_; }
    Bytes Release() { return std::move(bits_); }

    void NextLine() {
        x_ = 0;
        ++y_;
    }

    // A move beyond the row stops at its end, where Put has no room until the next line. A move
    // beyond the last row ends the loop in DibExpandRle.
    void Move(int right, int up) {
        x_ = std::min(x_ + right, RowCapacity());
        y_ += up;
    }

    // Takes `count` pixels from `source`, over and over; false when the row has no room for them.
    bool Put(int count, ByteSpan source) {
        if (source.empty() || x_ + count > RowCapacity()) return false;
        const int mask = (1 << header_.bitCount) - 1;
        for (int i = 0; i < count; ++i, ++x_) {
            // The source index wraps, and the first pixel of a byte is in its high bits. In RLE4 a
            // run of 5 with the byte 0x12 gives 1, 2, 1, 2, 1.
            const int pixel = source[i / perByte_ % source.size()] >> Shift(i) & mask;
            bits_[y_ * header_.Stride() + x_ / perByte_] |= pixel << Shift(x_);
        }
        return true;
    }

private:
    // Some writers encode the padding of a row too.
    int RowCapacity() const { return header_.Stride() * perByte_; }
    int Shift(int x) const { return (perByte_ - 1 - x % perByte_) * header_.bitCount; }

    InfoHeader header_;
    int perByte_;
    Bytes bits_;
    int x_ = 0;
    int y_ = 0;
};

// RLE8 and RLE4 differ only in how many pixels a byte holds.
std::optional<Bytes> DibExpandRle(ByteReader in, const InfoHeader& header) {
    RunTarget target(header);
    while (in.Ok() && !target.IsPastLastRow()) {
        if (const int count = in.U8(); count != 0) {
            if (!target.Put(count, in.Take(1))) in.Fail();
            continue;
        }
        const int escape = in.U8();
        if (escape == kEndOfBitmap) break;
        if (escape == kEndOfLine) {
            target.NextLine();
        } else if (escape == kDelta) {
            // Kept in a variable because the order in which arguments are evaluated is
            // unspecified, and the step to the right comes first in the file.
            const int right = in.U8();
            target.Move(right, in.U8());
        } else {
            // Literal pixels are padded to an even number of bytes: 5 pixels of RLE4 fill 3 bytes,
            // and 4 are taken.
            const size_t size = target.BytesFor(escape);
            if (!target.Put(escape, in.Take(size + size % 2))) in.Fail();
        }
    }
    return in.Ok() ? std::optional{target.Release()} : std::nullopt;
}

std::optional<Bytes> ReadRows(ByteReader in, const InfoHeader& header) {
    const size_t stride = header.Stride();
    const ByteSpan stored = in.Take(stride * header.Rows());
    if (!in.Ok()) return std::nullopt;
    ByteWriter bits;
    for (int y = 0; y < header.Rows(); ++y) {
        // Rows stored from the top are turned over: of 3 rows, stored row 2 is written first.
        const int row = header.height > 0 ? y : header.Rows() - 1 - y;
        bits.Append(stored.subspan(row * stride, stride));
    }
    return bits.Release();
}

}  // namespace

std::optional<BmpFile> ReadBmpFile(ByteSpan file) {
    ByteReader in(file);
    in.Skip(kBitsOffsetField);
    const uint32_t bitsOffset = in.U32();
    const InfoHeader header = ReadInfoHeader(in);
    if (!in.Ok() || !IsPossible(header)) return std::nullopt;

    std::vector<uint32_t> palette(header.colorCount);
    for (uint32_t& color : palette) color = in.U32() & 0xFFFFFF;
    in.Seek(bitsOffset);
    // Both functions take the reader by value, so `in` still stands at the start of the bits when
    // Rest gives storedBits below.
    auto bits = header.compression == BmpCompression::kNone ? ReadRows(in, header)
                                                            : DibExpandRle(in, header);
    if (!bits) return std::nullopt;

    return BmpFile{.picture = {.width = header.width,
                               .height = header.Rows(),
                               .bits = std::move(*bits),
                               .hotspots = {},
                               .bitCount = header.bitCount,
                               .palette = std::move(palette)},
                   .compression = header.compression,
                   .storedBits = in.Rest()};
}

// The bits start after the file header, the info header and the colour table: 14 + 40 + 16 * 4 =
// 118 for 4 bits and a plain header. The colour count is patched in as resolved, so a 0 becomes
// explicit.
Bytes BmpFileFromPackedDib(ByteSpan dib) {
    ByteReader in(dib);
    const InfoHeader header = ReadInfoHeader(in);
    ByteWriter file;
    file.Text(kBmpSignature).U32(kBmpFileHeaderSize + dib.size()).U32(0);
    file.U32(kBmpFileHeaderSize + header.size + header.colorCount * kColorSize).Append(dib);
    if (in.Ok()) file.PatchU32(kBmpFileHeaderSize + kColorsUsedField, header.colorCount);
    return file.Release();
}
