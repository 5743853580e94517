// Most of a search's time goes into decoding each occurrence's two steps, of word number and of
// offset. This table decodes the usual, short pairs with one look at their first bits.
#pragma once

#include <array>
#include <cstdint>

#include "engine/fts/search/index_format.h"

struct PositionCode {
    // `window` begins, at its top, with the pair.
    uint32_t OffsetStep(uint64_t window) const {
        const auto mask = (uint32_t{1} << offsetBits) - 1;
        return (static_cast<uint32_t>(window >> (64 - bits)) & mask) | offsetLeadingOne
                                                                           << offsetBits;
    }

    uint8_t bits = 0;  // of the whole pair; 0 when the table cannot decode it
    uint8_t wordStep = 0;
    uint8_t offsetBits = 0;  // the last bits of the pair
    uint8_t offsetLeadingOne = 0;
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
