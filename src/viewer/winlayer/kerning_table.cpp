#include "viewer/winlayer/kerning_table.h"

#include <algorithm>
#include <utility>

namespace {

using PairKey = std::pair<WORD, WORD>;

PairKey KeyOf(const KERNINGPAIR& pair) { return {pair.wFirst, pair.wSecond}; }

}  // namespace

KerningTable::KerningTable(HDC dc) : pairs_(GetKerningPairsA(dc, 0, nullptr)) {
    if (!pairs_.empty()) pairs_.resize(GetKerningPairsA(dc, pairs_.size(), pairs_.data()));
    std::ranges::sort(pairs_, {}, KeyOf);
}

int KerningTable::Amount(char first, char second) const {
    const PairKey key{static_cast<BYTE>(first), static_cast<BYTE>(second)};
    const auto pair = std::ranges::lower_bound(pairs_, key, {}, KeyOf);
    return pair != pairs_.end() && KeyOf(*pair) == key ? pair->iKernAmount : 0;
}
