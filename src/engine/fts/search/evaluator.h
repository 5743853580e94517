// Evaluates a query's tree against an index, into the set of topics and occurrences that match.
#pragma once

#include "engine/fts/search/hit_set.h"
#include "engine/fts/search/query_tree.h"

struct FtsIndex;

// Fills `result`, which must be empty. After 2008, `result` is that of the part of the query that
// was being worked on. A chain of ANDs, NOTs, phrases and NEARs may start from its rarest word and
// read the others only in the topics left, yet it finds exactly what evaluating the operands from
// left to right finds, and it reaches the limit of occurrences only where reading from the left,
// each operand in the topics found so far, would. A stop by the host ends the search at once.
Status FtsEvaluate(FtsIndex& index, const QueryTree& tree, bool weighted, HitSet& result);

// Combines the results of the two operands of `node`, an AND, OR, NOT, phrase or NEAR.
HitSet FtsCombine(const QueryNode& node, HitSet first, const HitSet& second, uint16_t nearDistance);

// The same, leaving `first` as it is, for the set of another operand.
HitSet FtsCombineKept(const QueryNode& node, const HitSet& first, const HitSet& second,
                      uint16_t nearDistance);
