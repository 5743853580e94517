/*
 * Translates between scroll-bar thumbs and places in a topic, using stored bytes as the measure of
 * height. EstimateScrollRange has to run first: it derives the average bytes per block and the
 * scrollable length, which LayoutVThumb and AddressFromThumb then use in opposite directions. Sums
 * are formed in 64 bits and clamped by Within, so oversized topics saturate instead of wrapping.
 * Divisors that could be zero are raised to 1 or tested beforehand.
 */
#include "viewer/frame/scroll_estimate.h"

#include <algorithm>
#include <bit>

#include "viewer/records/viewer.h"

namespace {

constexpr int32_t kStoredBlockSize = 4096;

// Thumbs from here on mean the region's very end.
constexpr int kEndThumb = kMaxThumb - 1;

int32_t Within(int64_t value, int32_t lowest, int32_t highest = INT32_MAX) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, lowest, highest));
}

// The bytes from one address to another, if every block holds `bytesPerBlock`.
int64_t Distance(RecordAddress from, RecordAddress to, int32_t bytesPerBlock) {
    return int64_t{RecordBlock(to) - RecordBlock(from)} * bytesPerBlock + RecordOffset(to) -
           RecordOffset(from);
}

struct LayoutTotals {
    int32_t bytes = 0;
    int32_t height = 0;
};

LayoutTotals SumUp(const FcPool& fcs) {
    LayoutTotals totals;
    for (const LayoutFcRecord& fc : fcs) {
        // Clamped at every step, so a total stays at INT32_MAX once it gets there.
        totals.bytes = Within(int64_t{totals.bytes} + fc.record->storedSize, 0);
        totals.height = Within(int64_t{totals.height} + fc.height, 0);
    }
    return totals;
}

// How many of the region's bytes lie above the display.
int32_t BytesAboveDisplay(const Viewer& viewer) {
    const LayoutFcRecord& first = viewer.fcs.front();
    const auto [regionLength, bytesPerBlock] = viewer.estimate;
    // The part of the first record that is scrolled off, in bytes: 600 bytes over 200 pixels with
    // y = -50 gives 150.
    int64_t into = int64_t{first.record->storedSize} * -first.y / std::max(first.height, 1);
    if (bytesPerBlock != 0) {
        // Held to what is left of an average block, so that one record does not count beyond the
        // start of the next block.
        into = std::min<int64_t>(into, bytesPerBlock - RecordOffset(first.Address()));
    }
    return Within(Distance(viewer.RegionStart(), first.Address(), bytesPerBlock) + into, 0,
                  regionLength);
}

RecordAddress JustBefore(RecordAddress end) {
    if (RecordOffset(end) != 0) return end - 1;
    // At the start of a block there is no smaller offset, so the result is a full block's length
    // into the previous block, or into block 0 when there is none before it.
    return MakeRecordAddress(std::max(RecordBlock(end) - 1, 0), kStoredBlockSize);
}

}  // namespace

void EstimateScrollRange(Viewer& viewer) {
    const RecordAddress start = viewer.RegionStart();
    const RecordAddress end = viewer.RegionEnd();
    const int32_t blocks = RecordBlock(end) - RecordBlock(start);
    // Solves Distance for the block size, so that the whole region comes out at the topic's size.
    // With 10000 bytes, a start offset of 200, an end offset of 1200 and three blocks between
    // them, this is 9000, or 3000 per block. A region within one block gets 0, and distances then
    // rest on offsets alone.
    const int64_t inWholeBlocks =
        int64_t{viewer.topic.size} + RecordOffset(start) - RecordOffset(end);
    const int32_t bytesPerBlock = blocks > 0 ? Within(inWholeBlocks / blocks, 0) : 0;

    // The thumb stands for the display's top, which stops one display short of the end.
    const LayoutTotals laidOut = SumUp(viewer.fcs);
    // If 800 laid-out pixels hold 2000 bytes, a display of 400 pixels accounts for 1000.
    const int64_t displayBytes =
        int64_t{laidOut.bytes} * viewer.DisplayHeight() / std::max(laidOut.height, 1);
    viewer.estimate = {Within(Distance(start, end, bytesPerBlock) - displayBytes, 1),
                       bytesPerBlock};
}

int LayoutVThumb(const Viewer& viewer) {
    if (!viewer.canScrollVertically || viewer.atTop || viewer.fcs.empty()) return 0;
    if (viewer.atEnd) return kMaxThumb;
    if (viewer.RegionStart() == kNoAddress) return 1;
    const int32_t thumb =
        MulDivScaled(kMaxThumb, BytesAboveDisplay(viewer), viewer.estimate.regionLength);
    // The result runs from 2 to kMaxThumb, so a display that is not at the top does not share the
    // top's thumb of 0.
    return std::clamp(thumb, 1, kEndThumb) + 1;
}

int LayoutHThumb(const Viewer& viewer) {
    const auto [offset, maxOffset, widestEdge] = viewer.horizontal;
    if (!viewer.canScrollHorizontally || widestEdge <= viewer.DisplayWidth()) return 0;
    if (offset > maxOffset) return kMaxThumb;
    // Nothing to scroll gives 0 and avoids the division; otherwise an offset of 50 out of 200
    // gives a quarter of kMaxThumb.
    return maxOffset == 0 ? 0 : static_cast<int>(int64_t{offset} * kMaxThumb / maxOffset);
}

RecordAddress AddressFromThumb(const Viewer& viewer, int thumb) {
    const RecordAddress start = viewer.RegionStart();
    const RecordAddress end = viewer.RegionEnd();
    if (start < 0 || end <= start) return kNoAddress;

    const auto [regionLength, bytesPerBlock] = viewer.estimate;
    // Counted from the start of the region's first block, so that dividing by the block size
    // yields block and offset. With 3000 per block, a start at offset 200 of block 2 and half of a
    // length of 9000, 4700 bytes lead to block 3, offset 1700.
    const int64_t bytes = int64_t{regionLength} * thumb / kMaxThumb + RecordOffset(start);
    const int64_t block = RecordBlock(start) + (bytesPerBlock != 0 ? bytes / bytesPerBlock : 0);
    const int64_t offset = bytesPerBlock != 0 ? bytes % bytesPerBlock : bytes;
    // The offset is clamped so that it cannot spill into the bits of the block number.
    const int64_t address = (block << kRecordOffsetBits) + Within(offset, 0, kMaxRecordOffset);
    if (thumb >= kEndThumb || address >= end) return JustBefore(end);
    return thumb == 0 ? start : Within(address, start);
}

int ThumbDepthInFc(const Viewer& viewer, int thumb, const LayoutFcRecord& fc) {
    // Uses the full stored block size, not the average. A place before the FC comes out negative
    // and is clamped to depth 0 below; one beyond its bytes gives the full height.
    const int64_t into = Distance(fc.Address(), AddressFromThumb(viewer, thumb), kStoredBlockSize);
    if (into > fc.record->storedSize || thumb >= kEndThumb) return fc.height;
    return MulDivScaled(fc.height, Within(into, 0), fc.record->storedSize);
}

SIZE FrameGetExtent(const Viewer& viewer, SIZE* whole) {
    SIZE extent{};
    for (const LayoutFcRecord& fc : viewer.fcs) {
        extent = {std::max<LONG>(extent.cx, fc.width), std::max<LONG>(extent.cy, fc.Bottom())};
    }
    ++extent.cy;
    if (whole) {
        const auto [bytes, height] = SumUp(viewer.fcs);
        // Scales the laid-out height by the topic's share: 800 pixels for 2000 bytes make 4000 for
        // a topic of 10000. A layout that ends above the display's bottom keeps its own height
        // instead.
        const int32_t estimate =
            Within(int64_t{height} * viewer.topic.size / std::max(bytes, 1), 1);
        *whole = {extent.cx, extent.cy < viewer.DisplayHeight() ? extent.cy : estimate};
    }
    return extent;
}

int32_t MulDivScaled(int32_t value, int32_t multiplier, int32_t divisor) {
    constexpr int kValueBits = 31;
    const auto bits = [](int32_t n) -> int { return std::bit_width(static_cast<uint32_t>(n)); };
    // Shifts by the bits that the product would have beyond 31. For 1000 * 4000000 / 8000000 the
    // widths are 10 and 22, so the shift is 1 and 1000 * 2000000 / 4000000 still gives 500.
    const int shift = std::max(bits(multiplier) + bits(value) - kValueBits, 0);
    const int64_t scaledMultiplier = int64_t{multiplier} >> shift;
    const int64_t scaledDivisor = int64_t{divisor} >> shift;
    // After a shift, a divisor of 1 has lost too much precision to be used and counts as nothing
    // left.
    if (scaledDivisor == 0 || (shift > 0 && scaledDivisor == 1)) {
        const bool negative = ((value < 0) != (multiplier < 0)) != (divisor < 0);
        return negative ? 1 : -1;
    }
    return static_cast<int32_t>(value * scaledMultiplier / scaledDivisor);
}
