// Finds one term of a query in an index.
#pragma once

#include "engine/common/status.h"
#include "engine/fts/search/occurrence_stream.h"
#include "engine/fts/search/query_tree.h"

// Fills `found`, which must be empty. After a failure it holds the topics read until then.
Status FtsLookupWord(FtsIndex& index, const QueryTerm& term, const LookupScope& scope,
                     HitSet& found);
