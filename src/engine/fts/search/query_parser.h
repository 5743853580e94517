// Turns the text of a full-text query into a tree. The language has the binary operators of the
// operator table, which bind equally and group from the left; brackets; quotes for phrases; the
// prefixes VFLD and DTYPE; and the wildcards * and ? inside words.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/fts/breakers/breaker.h"
#include "engine/fts/common/op_table.h"
#include "engine/fts/search/query_tree.h"

struct ErrorRecord;

// What joins words that stand next to each other.
inline constexpr uint16_t kQueryAllWords = 0;
inline constexpr uint16_t kQueryAnyWord = 1;
// The text is plain words, any of which may match, after an optional VFLD and DTYPE.
inline constexpr uint16_t kQueryNoOperators = 0x8000;

struct QueryRequest {
    std::string_view text;
    // The parser makes * and ? wildcards in the character tables of the slots that it uses.
    const BreakerTable* breakers = nullptr;
    uint16_t nearDistance = 0;  // in words; 0 means the default
    uint16_t flags = kQueryAllWords;
    const Group* filter = nullptr;     // must outlive the tree
    const OpTable* opTable = nullptr;  // null: the built-in one
};

// Null on failure, with the code in `error` and the position in the text as its detail.
std::unique_ptr<QueryTree> FtsParseQuery(const QueryRequest& request, ErrorRecord* error);

inline void FtsFreeQuery(std::unique_ptr<QueryTree>) {}
