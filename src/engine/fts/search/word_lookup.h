// Finds one term of a query in an index: first its place, which is cheap, then its occurrences.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/common/status.h"
#include "engine/fts/common/fts_bytes.h"
#include "engine/fts/search/occurrence_stream.h"
#include "engine/fts/search/term_match.h"

// Holds a whole node, so it has no place on the stack of a recursion.
class WordLookup {
public:
    // Goes to the first entry that matches. `term` must outlive the lookup.
    WordLookup(FtsIndex& index, const QueryTerm& term);
    WordLookup(const WordLookup&) = delete;
    WordLookup& operator=(const WordLookup&) = delete;

    // Of that entry; 0 when there is none, or the way to it failed.
    uint64_t TopicCount() const { return entry_ ? entry_->topicCount : 0; }

    // The code of a read that failed on the way to the first match, if one did.
    LookupStatus Failure() const {
        return descent_ != kOk ? descent_ : leaves_ ? leaves_->GetStatus() : kOk;
    }

    // True when the index holds no entry for the term, as far as could be read without failing.
    bool MatchesNothing() const { return !entry_ && Failure() == kOk; }

    // Fills `found`, which must be empty. After a failure it holds the topics read until then.
    // To be called once.
    LookupStatus Read(const LookupScope& scope, HitSet& found);

private:
    // An entry of a branch: the highest word of its child, and that word's field.
    struct BranchEntry {
        std::string_view Word() const { return {word.data(), length}; }

        // By word, then by field.
        bool IsBelow(std::string_view other, uint32_t otherField) const {
            const int order = FtsComparePascal(Word(), other);
            return order < 0 || (order == 0 && field < otherField);
        }

        std::array<char, kMaxStoredWord> word;
        size_t length = 0;
        uint32_t field = 0;
    };

    static bool Ascends(const BranchEntry& entry, size_t before, size_t shared,
                        std::string_view suffix, uint32_t field);
    Status Descend();
    Status ReadBranch(const IndexNode& node, BranchEntry& entry,
                      std::optional<uint32_t>& child) const;
    Status FindChild(const IndexNode& node, uint32_t number, std::optional<uint32_t>& child);
    Status CheckLastBranch();
    void FindNextMatch();

    FtsIndex& index_;
    const TermMatcher matcher_;
    const uint16_t termWeight_;
    IndexNode buffer_;
    Status descent_ = kOk;
    std::optional<LeafReader> leaves_;  // none when the descent reached no leaf
    std::optional<EntryHead> entry_;    // the match that `leaves_` stands in
    // The entry that led to the leaf that the descent reached, until its first entry is read.
    std::optional<BranchEntry> leafBound_;
    uint32_t reachedLeaf_ = 0;
    bool isLastMatch_ = false;
};

// Both steps at once.
LookupStatus FtsLookupWord(FtsIndex& index, const QueryTerm& term, const LookupScope& scope,
                           HitSet& found);
