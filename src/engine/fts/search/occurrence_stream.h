// Decodes the bits of one index entry: the topics that hold its word, and where in them it stands.
// All calls report failures through the reader.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/common/fts_status.h"
#include "engine/fts/search/hit_set.h"
#include "engine/fts/search/leaf_reader.h"

// Which occurrences a lookup keeps, and how.
struct LookupScope {
    const Group* filter = nullptr;    // when given, only those in its topics
    const HitSet* within = nullptr;   // likewise
    const HitSet* outside = nullptr;  // when given, only those in other topics
    size_t occurrenceLimit = 0;       // with more, the lookup stops with kFtsOccurrenceLimit
    bool weighted = false;
    bool topicsOnly = false;  // which topics hold the word, and none of its occurrences
};

// What an entry's bits begin with.
struct EntryHead {
    bool countsStored = false;  // else each topic has one occurrence
    Coder topicStep;
    uint64_t topicCount = 0;
    Waypoints* waypoints = nullptr;  // null when the index keeps none for this entry
};

// Expects the reader at the start of the bits, and leaves it where the next two calls expect it.
EntryHead FtsReadEntryHead(LeafReader& in, FtsIndex& index);

// Appends the entry's topics to `found`. With `mayStopEarly`, the bits that follow the last topic
// in the scope stay unread.
void FtsReadOccurrences(LeafReader& in, const FtsIndex& index, const EntryHead& head,
                        const LookupScope& scope, uint16_t termWeight, bool mayStopEarly,
                        HitSet& found);

void FtsSkipOccurrences(LeafReader& in, const FtsIndex& index, const EntryHead& head);
