// The operators of the query language, over the hit sets of their two operands. A result holds
// the occurrences that made each topic match, which are the ones to highlight.
#pragma once

#include <cstdint>

#include "engine/fts/search/hit_set.h"

HitSet FtsCombineAnd(const HitSet& first, const HitSet& second);
HitSet FtsCombineOr(const HitSet& first, const HitSet& second);
HitSet FtsCombineNot(HitSet first, const HitSet& second);

// A word of `second` directly after the end of a phrase, or a word, of `first`, whose phrases are
// at most `lengthSoFar` words long.
HitSet FtsCombinePhrase(const HitSet& first, const HitSet& second, uint32_t lengthSoFar);

// A word of `second` from 1 to `distance` words before or after one of `first`. In a chain such as
// "a NEAR b NEAR c", each operand must be near the one before it.
HitSet FtsCombineNear(const HitSet& first, const HitSet& second, uint16_t distance);
