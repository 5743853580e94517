// A search that stops early, because the host says so at one of its reads or because it reaches the
// limit of occurrences, still gives only what the query asks for: each topic holds a word of the
// query that stands under no NOT, and each of its occurrences is one of those words. A host's code
// other than 2008 fails the search with that code. Either way nothing more is read.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/fts/random_corpus.h"
#include "engine/fts/search/evaluator.h"
#include "engine/fts/search/word_lookup.h"
#include "support/sweep.h"
#include "support/test_index.h"

namespace {

// Answers with `code` at read `stopAt` only, and counts the reads.
struct ReadWatch {
    static Status Ask(uintptr_t data, ErrorRecord*) {
        auto& watch = *reinterpret_cast<ReadWatch*>(data);
        return ++watch.reads == watch.stopAt ? watch.code : kOk;
    }

    int reads = 0;
    int stopAt = 0;
    Status code = kFtsInterrupted;
};

using Place = std::tuple<int32_t, uint32_t, uint32_t>;  // topic, word number, offset

void AddKeptWords(const QueryNode& node, bool underNot, std::vector<const QueryTerm*>& words) {
    if (node.IsTerm() && !underNot) words.push_back(&node.term);
    if (!node.IsOperator()) return;
    AddKeptWords(*node.first, underNot, words);
    AddKeptWords(*node.second, underNot || node.op == OpCode::kNot, words);
}

// Where the words of the query that stand under no NOT are, in full.
std::set<Place> PlacesOfKeptWords(FtsIndex& index, const QueryTree& tree) {
    std::vector<const QueryTerm*> words;
    AddKeptWords(*tree.root, false, words);
    std::set<Place> places;
    for (const QueryTerm* word : words) {
        HitSet hits;
        EXPECT_EQ(FtsLookupWord(index, *word, {.occurrenceLimit = SIZE_MAX}, hits), kOk);
        for (const HitTopic& topic : hits.topics) {
            for (const Occurrence& occurrence : hits.OccurrencesOf(topic))
                places.emplace(topic.number, occurrence.word, occurrence.offset);
        }
    }
    return places;
}

// The number of topics in `hits` that have no occurrence, or one of a word that does not count.
size_t WrongTopics(const HitSet& hits, const std::set<Place>& kept) {
    size_t wrong = 0;
    for (const HitTopic& topic : hits.topics) {
        bool right = topic.occurrenceCount > 0;
        for (const Occurrence& occurrence : hits.OccurrencesOf(topic))
            right = right && kept.count({topic.number, occurrence.word, occurrence.offset}) > 0;
        wrong += !right;
    }
    return wrong;
}

class Round {
public:
    explicit Round(uint32_t seed) : corpus_(seed, 300), queries_(corpus_) {
        IndexOptions options{.version = static_cast<uint16_t>(7 + seed % 2)};
        if (seed % 3 == 0) options.contents |= kIndexFields;
        // Small nodes give long chains of leaves, and so many reads to stop at.
        if (seed % 4 != 0) options.maxEntriesPerNode = 2 + corpus_.Below(12);
        index_.emplace(IndexOfDocuments(corpus_, options));
    }

    void CheckNextQuery() {
        const std::string query = queries_.Next();
        SCOPED_TRACE(query);
        index_->request.text = query;
        const std::unique_ptr<QueryTree> tree = FtsParseQuery(index_->request, &index_->error);
        ASSERT_TRUE(tree) << index_->error.code;
        const std::set<Place> kept = PlacesOfKeptWords(*index_->index, *tree);

        HitSet whole;
        ReadWatch watch;
        ASSERT_EQ(Evaluate(*tree, watch, whole), kOk);
        const int reads = watch.reads;
        for (int stop = 1; stop <= reads; ++stop) {
            SCOPED_TRACE("stopped at read " + std::to_string(stop));
            HitSet hits;
            watch = {.stopAt = stop};
            ASSERT_EQ(Evaluate(*tree, watch, hits), kFtsInterrupted);
            ASSERT_EQ(watch.reads, stop);
            ASSERT_EQ(WrongTopics(hits, kept), 0u) << "of " << hits.topics.size();
        }
        if (reads > 0) {
            constexpr Status kCodes[] = {static_cast<Status>(0xF828), 77, -1, kFtsInconsistent};
            watch = {.stopAt = 1 + static_cast<int>(corpus_.Below(reads)),
                     .code = kCodes[corpus_.Below(std::size(kCodes))]};
            SCOPED_TRACE("failed at read " + std::to_string(watch.stopAt));
            HitSet hits;
            ASSERT_EQ(Evaluate(*tree, watch, hits), watch.code);
            ASSERT_EQ(watch.reads, watch.stopAt);
        }

        // Limits from a few occurrences to all of them.
        for (int round = 0; round < 4 && !whole.occurrences.empty(); ++round) {
            tree->occurrenceLimit = 1 + corpus_.Below(whole.occurrences.size() * 2);
            SCOPED_TRACE("limit " + std::to_string(tree->occurrenceLimit));
            HitSet hits;
            watch = {};
            const Status status = Evaluate(*tree, watch, hits);
            ASSERT_TRUE(status == kOk || status == kFtsInterrupted) << status;
            if (status == kFtsInterrupted) {
                ASSERT_EQ(WrongTopics(hits, kept), 0u) << "of " << hits.topics.size();
            }
        }
    }

private:
    // On an index of its own, so that the reads are those of a first search.
    // Neither stops nor counts the reads of the opening.
    Status Evaluate(const QueryTree& tree, ReadWatch& watch, HitSet& hits) {
        const ReadWatch wanted = watch;
        watch = {};
        ErrorRecord error;
        const FtsIndexPtr index =
            FtsOpenIndex(nullptr, index_->folder.File("index"), ReadWatch::Ask,
                         reinterpret_cast<uintptr_t>(&watch), &error);
        EXPECT_TRUE(index);
        if (!index) return kFtsCannotRun;
        watch = {.stopAt = wanted.stopAt, .code = wanted.code};
        return FtsEvaluate(*index, tree, false, hits);
    }

    RandomCorpus corpus_;
    QueryDrawer queries_;
    std::optional<TestIndex> index_;
};

TEST(StoppedSearch, GivesOnlyWhatTheQueryAsksFor) {
    for (Sweep sweep(4); sweep.Next();) {
        Round round(sweep.Seed());
        for (int i = 0; i < 40; ++i) ASSERT_NO_FATAL_FAILURE(round.CheckNextQuery());
    }
}

}  // namespace
