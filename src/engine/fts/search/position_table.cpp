/*
 * Works out in advance, for each value of the next kKeyBits bits, what pair of exponential codes
 * starts there. Fill runs Describe over all keys; those it cannot describe keep a bit count of 0.
 */
#include "engine/fts/search/position_table.h"

#include <bit>

namespace {

// Where the parts of an exponential code lie, counted in bits from the start of the pair.
struct CodeLayout {
    CodeLayout(Coder coder, uint32_t key, unsigned start) {
        const unsigned magnitude = std::countl_one(key << start);
        leadingOne = magnitude != 0;
        valueStart = start + magnitude + 1;
        valueBits = coder.parameter + magnitude - leadingOne;
    }

    unsigned End() const { return valueStart + valueBits; }

    unsigned leadingOne;
    unsigned valueStart;
    unsigned valueBits;
};

// `key` has the pair's first bits at its top.
PositionCode Describe(const IndexCoders& coders, uint32_t key) {
    const CodeLayout word(coders.wordStep, key, 0);
    if (word.End() >= PositionTable::kKeyBits) return {};
    const uint32_t wordMask = (1u << word.valueBits) - 1;
    const uint32_t wordStep =
        word.leadingOne << word.valueBits | (key >> (32 - word.End()) & wordMask);

    const CodeLayout offset(coders.offsetStep, key, word.End());
    // The offset's unary part must end within the key, but its value bits may lie beyond, as
    // OffsetDistance takes them from the window.
    if (offset.valueStart > PositionTable::kKeyBits || offset.End() > PositionTable::kMaxPairBits)
        return {};
    // Example: word parameter 0, offset parameter 2, bits 0 10 01. The bits before the value make
    // 2, so the excess is (2 - 1) * 4 - 1 = 3, and the pair, read as 9, gives distance 6.
    const uint32_t beforeValue = key >> (32 - offset.valueStart);
    return {.bits = static_cast<uint8_t>(offset.End()),
            .wordDistance = static_cast<uint16_t>(wordStep + 1),
            .offsetExcess = ((beforeValue - offset.leadingOne) << offset.valueBits) - 1};
}

}  // namespace

void PositionTable::Fill(const IndexHeader& header) {
    if (!header.Has(kIndexWordNumbers) || header.coders.wordStep.kind != Coder::Kind::kExponential)
        return;
    if (!header.Has(kIndexOffsets) || header.coders.offsetStep.kind != Coder::Kind::kExponential)
        return;
    for (uint32_t key = 0; key < codes_.size(); ++key)
        codes_[key] = Describe(header.coders, key << (32 - kKeyBits));
}
