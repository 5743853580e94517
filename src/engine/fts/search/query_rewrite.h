// Rewrites a freshly parsed tree into the one that is searched for. Each call changes it in place.
#pragma once

#include <cstdint>

#include "engine/common/status.h"
#include "engine/fts/search/query_tree.h"

// Turns each THRU into a range term. On failure `position` is that of the offending operand.
Status FtsMakeRanges(QueryNode& node, int32_t& position);

// Leaves one of each term in a query that is a plain list of words.
void FtsDedupTerms(QueryNode& root);

// Removes what cannot change the set of matching topics, and moves terms to the second place,
// where they are looked up only in the topics that the first operand found.
void FtsSimplifyTree(QueryNode& node);
