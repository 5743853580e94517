// A parsed full-text query: what the parser makes and the search evaluates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fts/common/op_table.h"

struct Group;

inline constexpr uint16_t kDefaultNearDistance = 8;
inline constexpr uint32_t kAnyField = 0;
inline constexpr std::string_view kWildcards = "*?";

enum class MatchKind : uint8_t { kPlain, kWildcard, kRange };

struct QueryTerm {
    // True when both find the same index entries.
    bool SameAs(const QueryTerm& other) const {
        return key == other.key && match == other.match && field == other.field &&
               upperBound == other.upperBound;
    }

    std::string key;  // of a range, the lower bound
    MatchKind match = MatchKind::kPlain;
    std::string upperBound;
    uint32_t field = kAnyField;
    uint8_t breakerSlot = 0;
    uint16_t weight = 0;  // of 65,535; higher for words that the query repeats
};

struct QueryNode {
    enum class Kind : uint8_t { kOperator, kTerm, kEmpty };

    bool IsOperator() const { return kind == Kind::kOperator; }
    bool IsTerm() const { return kind == Kind::kTerm; }
    bool IsEmpty() const { return kind == Kind::kEmpty; }  // known to match nothing

    Kind kind = Kind::kEmpty;
    int32_t position = 0;  // in the query text
    QueryTerm term;
    OpCode op = OpCode::kAnd;  // AND, OR, NOT, phrase or NEAR in a finished tree
    std::unique_ptr<QueryNode> first;
    std::unique_ptr<QueryNode> second;
};

struct QueryTree {
    std::unique_ptr<QueryNode> root;
    const Group* filter = nullptr;  // not owned; only its topics can match
    uint16_t nearDistance = kDefaultNearDistance;
    // A search that would hold more occurrences than this stops early, with what it has.
    size_t occurrenceLimit = 4'000'000;
};
