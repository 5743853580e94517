// Compares a query's term with the entries of an index, which come by ascending word and field.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/fts/search/query_tree.h"

class TermMatcher {
public:
    enum class Verdict {
        kSkip,
        kMatch,
        kLastMatch,  // no later entry can match
        kPast,       // neither this entry nor a later one matches
    };

    // `term` must outlive the matcher. An index without fields ignores the term's field.
    TermMatcher(const QueryTerm& term, bool indexHasFields);

    // No word below it can match.
    std::string_view StartWord() const { return start_; }

    // True when neither an entry nor an earlier one can match. `order` is the result of comparing
    // the entry's word with the start word.
    bool StartsAfter(int order, uint32_t field) const {
        return order < 0 || (order == 0 && field < field_);
    }

    Verdict FtsMatchTerm(std::string_view word, uint32_t field) const;

private:
    const QueryTerm& term_;
    std::string_view start_;
    uint32_t field_;
    bool oneEntryAtMost_;
};

// "?" stands for one character, and "*" with any "?" that follow it for any run of characters.
// A pattern that begins with a wildcard still needs a character for each "?".
bool FtsMatchPattern(std::string_view pattern, std::string_view word);
