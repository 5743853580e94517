// Finds one term of a query in an index.
#pragma once

#include <cstddef>

#include "engine/common/status.h"
#include "engine/fts/search/hit_set.h"
#include "engine/fts/search/query_tree.h"

struct FtsIndex;

// Which occurrences a lookup keeps, and how.
struct LookupScope {
    const Group* filter = nullptr;   // when given, only in its topics
    const HitSet* within = nullptr;  // likewise
    size_t occurrenceLimit = 0;      // with more, the lookup stops with 2008
    bool weighted = false;
};

// Fills `found`, which must be empty. After a failure it holds the topics read until then.
Status FtsLookupWord(FtsIndex& index, const QueryTerm& term, const LookupScope& scope,
                     HitSet& found);
