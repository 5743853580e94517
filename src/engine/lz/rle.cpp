/*
 * Packs bytes into counted runs and literal stretches, and unpacks them again. One template
 * expands in both directions: the caller's iterator decides whether output grows from the front or
 * from the back. Counts stay within 127, so that the top bit of the control byte is free to mark
 * literals.
 */
#include "engine/lz/rle.h"

#include <algorithm>

namespace {

constexpr uint8_t kLiteralFlag = 0x80;
constexpr size_t kMaxCount = 0x7F;
constexpr size_t kShortestRun = 3;  // a shorter one costs no less than its literals

struct Expansion {
    size_t written = 0;
    bool fits = true;
};

template <typename Iterator>
Expansion Expand(ByteReader in, Iterator out, size_t capacity) {
    Expansion result;
    while (in.Remaining() > 1 && result.fits) {
        const uint8_t control = in.U8();
        const bool isLiteral = (control & kLiteralFlag) != 0;
        // A literal stretch cut off by the end of the input still counts as fitting; only a lack
        // of capacity clears `fits`.
        const size_t wanted = isLiteral ? std::min(control & kMaxCount, in.Remaining()) : control;
        const size_t count = std::min(wanted, capacity - result.written);
        out = isLiteral ? std::copy_n(in.Take(count).begin(), count, out)
                        : std::fill_n(out, count, in.U8());
        result = {result.written + count, count == wanted};
    }
    return result;
}

// Needs at least one byte, since the first always counts.
size_t RunLength(ByteSpan bytes) {
    const size_t limit = std::min(bytes.size(), kMaxCount);
    size_t length = 1;
    while (length < limit && bytes[length] == bytes[0]) ++length;
    return length;
}

// Stops where a run of three or more begins, so 0 means that the input starts with one.
size_t LiteralLength(ByteSpan bytes) {
    const size_t limit = std::min(bytes.size(), kMaxCount);
    size_t length = 0;
    while (length < limit && RunLength(bytes.subspan(length)) < kShortestRun) ++length;
    return length;
}

}  // namespace

size_t RleDecompress(ByteSpan source, std::span<uint8_t> destination) {
    return Expand(source, destination.begin(), destination.size()).written;
}

std::optional<size_t> RleDecompressBackward(ByteSpan source, std::span<uint8_t> destination) {
    const Expansion result = Expand(source, destination.rbegin(), destination.size());
    return result.fits ? std::optional{result.written} : std::nullopt;
}

Bytes RleCompress(ByteSpan source) {
    ByteWriter out;
    while (!source.empty()) {
        // "ABBBB" gives 0x81 'A', then 0x04 'B'. A run of 200 is split into 127 and 73.
        size_t count = LiteralLength(source);
        if (count > 0) {
            out.U8(static_cast<uint8_t>(kLiteralFlag | count)).Append(source.first(count));
        } else {
            count = RunLength(source);
            out.U8(static_cast<uint8_t>(count)).U8(source[0]);
        }
        source = source.subspan(count);
    }
    return out.Release();
}
