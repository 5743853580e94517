// Most of a search's time goes into decoding each occurrence's two steps, of word number and of
// offset. This table decodes the usual, short pairs with one look at their first bits.
#pragma once

#include <array>
#include <cstdint>

#include "engine/fts/search/index_format.h"

// A stored step is one less than the distance from the occurrence before.
struct PositionCode {
    // `window` begins, at its top, with the pair.
    uint32_t OffsetDistance(uint64_t window) const {
        return static_cast<uint32_t>(window >> (64 - bits)) - offsetExcess;
    }

    uint8_t bits = 0;  // of the whole pair; 0 when the table cannot decode it
    uint16_t wordDistance = 0;
    uint32_t offsetExcess = 0;  // by which the pair, read as one number, exceeds that distance
};

class PositionTable {
public:
    static constexpr unsigned kKeyBits = 12;
    static constexpr unsigned kMaxPairBits = 32;

    // Only an index that has both steps, with exponential coders, gets any codes.
    void Fill(const IndexHeader& header);

    const PositionCode& At(uint64_t window) const { return codes_[window >> (64 - kKeyBits)]; }

private:
    std::array<PositionCode, 1 << kKeyBits> codes_;
};
