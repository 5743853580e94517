// Decodes the bits of one index entry: the topics that hold its word, and where in them it stands.
// Both calls expect the reader at the start of the bits, and report failures through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/fts/search/hit_set.h"
#include "engine/fts/search/leaf_reader.h"

// Which occurrences a lookup keeps, and how.
struct LookupScope {
    const Group* filter = nullptr;   // when given, only those in its topics
    const HitSet* within = nullptr;  // likewise
    size_t occurrenceLimit = 0;      // with more, the lookup stops with 2008
    bool weighted = false;
};

// Appends the entry's topics to `found`. With `mayStopEarly`, the bits that follow the last topic
// in the scope stay unread.
void FtsReadOccurrences(LeafReader& in, const FtsIndex& index, const LookupScope& scope,
                        uint16_t termWeight, bool mayStopEarly, HitSet& found);

void FtsSkipOccurrences(LeafReader& in, const FtsIndex& index);
