// A chain of operators is read from its rarest word, and only where the other words can still
// matter. It must find exactly what reading every operand in full, from left to right, finds, and
// finish within a limit of occurrences wherever reading from the left finishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/adt/group.h"
#include "engine/fts/random_corpus.h"
#include "engine/fts/search/evaluator.h"
#include "engine/fts/search/word_lookup.h"
#include "support/sweep.h"
#include "support/test_index.h"

namespace {

// Every operand in full, combined from the left.
class LeftToRight {
public:
    // The scope copies the tree's limit here, so later changes to the tree do not reach this
    // object. The index and tree are held by reference and must outlive it. No "within" set is
    // given, so words are read in all topics that the filter admits.
    LeftToRight(FtsIndex& index, const QueryTree& tree, bool weighted)
        : index_(index),
          tree_(tree),
          scope_{.filter = tree.filter,
                 .occurrenceLimit = tree.occurrenceLimit,
                 .weighted = weighted} {}

    // Recurses over the tree and yields an empty set for an empty node. Lookups must succeed,
    // because a failed one would make the reference result incomplete.
    HitSet Evaluate(const QueryNode& node) {
        HitSet result;
        if (node.IsTerm()) {
            EXPECT_EQ(FtsLookupWord(index_, node.term, scope_, result), kOk);
        }
        if (!node.IsOperator()) return result;
        HitSet first = Evaluate(*node.first);
        return FtsCombine(node, std::move(first), Evaluate(*node.second), tree_.nearDistance);
    }

private:
    FtsIndex& index_;
    const QueryTree& tree_;
    const LookupScope scope_;
};

// The minimum keeps the unsigned subtraction from wrapping: with room for 10 and 12 held the
// answer is 0, not a huge number.
size_t RoomLeft(size_t room, const HitSet& held) {
    return room - std::min(room, held.occurrences.size());
}

// Two such operands are the case in which RarerFirst may choose the order. Other kinds of match
// and nested operators go the general way through Evaluate.
bool IsPlainWord(const QueryNode& node) {
    return node.IsTerm() && node.term.match == MatchKind::kPlain;
}

// The plainest reading that keeps to a limit of occurrences: from the left, each second operand of
// all but an OR only in the topics found so far, the rarer of two words first, and nothing more
// once no topic is left. What this finishes within a limit, the search must finish too.
class FromTheLeftWithin {
public:
    FromTheLeftWithin(FtsIndex& index, const QueryTree& tree, bool weighted)
        : index_(index), tree_(tree), weighted_(weighted) {}

    // A nonzero status ends the evaluation at once and may leave a partial result, so callers use
    // the result after kOk alone. The room is what this subtree may still hold, not the limit of
    // the whole query.
    LookupStatus Evaluate(const QueryNode& node, size_t room, HitSet& result) {
        if (node.IsEmpty()) return kOk;
        if (node.IsTerm()) return FtsLookupWord(index_, node.term, Scope(nullptr, room), result);
        // OR is left out because it needs topics that have just one of the words. NOT is left out
        // because reading its second word first would confine the first word to the very topics
        // that are to be removed.
        if (node.op != OpCode::kOr && node.op != OpCode::kNot && IsPlainWord(*node.first) &&
            IsPlainWord(*node.second))
            return RarerFirst(node, room, result);
        if (const LookupStatus status = Evaluate(*node.first, room, result)) return status;
        // With no topics on the left, an OR can still gain some from its second operand; the other
        // operators cannot.
        if (result.topics.empty() && node.op != OpCode::kOr) return kOk;
        return Apply(node, RoomLeft(room, result), result);
    }

private:
    // A null "within" reads all topics. The room becomes the occurrence limit of this one lookup,
    // since the lookup does not know what is already held.
    LookupScope Scope(const HitSet* within, size_t room) const {
        return {.filter = tree_.filter,
                .within = within,
                .occurrenceLimit = room,
                .weighted = weighted_};
    }

    // If the first word is in 500 topics and the second in 3, the second is read first and the
    // first is then read in those 3 topics alone. A tie keeps the written order.
    LookupStatus RarerFirst(const QueryNode& node, size_t room, HitSet& result) {
        auto rarer = std::make_unique<WordLookup>(index_, node.first->term);
        // A first word without topics settles the result, so the second word is not even looked
        // up.
        if (rarer->TopicCount() == 0) return rarer->Read(Scope(nullptr, room), result);
        auto commoner = std::make_unique<WordLookup>(index_, node.second->term);
        const bool swapped = commoner->TopicCount() < rarer->TopicCount();
        if (swapped) std::swap(rarer, commoner);
        if (const LookupStatus status = rarer->Read(Scope(nullptr, room), result)) return status;
        HitSet second;
        const LookupStatus status = commoner->Read(Scope(&result, RoomLeft(room, result)), second);
        if (status != kOk) return status;
        // After a swap, "result" holds the second operand. The sets trade places again because
        // FtsCombine expects them in the node's order.
        if (swapped) std::swap(result, second);
        result = FtsCombine(node, std::move(result), second, tree_.nearDistance);
        return kOk;
    }

    LookupStatus Apply(const QueryNode& node, size_t room, HitSet& result) {
        HitSet second;
        LookupStatus status = kOk;
        // A term can be confined to the topics found so far. A nested operator is evaluated over
        // the whole index instead, within the room that is left.
        if (node.second->IsTerm()) {
            const HitSet* within = node.op == OpCode::kOr ? nullptr : &result;
            status = FtsLookupWord(index_, node.second->term, Scope(within, room), second);
        } else {
            status = Evaluate(*node.second, room, second);
        }
        if (status != kOk) return status;
        result = FtsCombine(node, std::move(result), second, tree_.nearDistance);
        return kOk;
    }

    FtsIndex& index_;
    const QueryTree& tree_;
    const bool weighted_;
};

// Each occurrence of each topic in order, with its topic and all that it carries.
using Flat =
    std::vector<std::tuple<int32_t, uint32_t, uint32_t, uint32_t, uint16_t, uint8_t, bool>>;

// Keeps the order of topics and occurrences, so equal results also agree in order. A topic without
// occurrences leaves no entry.
Flat Flatten(const HitSet& hits) {
    Flat flat;
    for (const HitTopic& topic : hits.topics) {
        for (const Occurrence& o : hits.OccurrencesOf(topic))
            flat.emplace_back(topic.number, o.word, o.offset, o.nearOperands, o.weight, o.length,
                              o.insidePhrase);
    }
    return flat;
}

TEST(EvaluationOrder, FindsWhatReadingEveryOperandFindsInEveryRespect) {
    for (Sweep sweep(6); sweep.Next();) {
        RandomCorpus corpus(sweep.Seed(), 900);
        // The seed's parity sets two options together: even seeds give version 7 with weights, odd
        // ones version 8 without. Each third seed adds fields.
        IndexOptions options{.version = static_cast<uint16_t>(7 + sweep.Seed() % 2),
                             .weighted = sweep.Seed() % 2 == 0};
        if (sweep.Seed() % 3 == 0) options.contents |= kIndexFields;
        TestIndex index(IndexOfDocuments(corpus, options));
        QueryDrawer queries(corpus);
        for (int i = 0; i < 100; ++i) {
            const std::string query = queries.Next();
            index.request.text = query;
            index.request.nearDistance = static_cast<uint16_t>(1 + corpus.Below(9));
            SCOPED_TRACE(query);
            const std::unique_ptr<QueryTree> tree = FtsParseQuery(index.request, &index.error);
            ASSERT_TRUE(tree) << index.error.code;

            HitSet fast;
            // The tree still has its default limit here, and within that both ways of reading must
            // finish.
            ASSERT_EQ(FtsEvaluate(*index.index, *tree, options.weighted, fast), kOk);
            const HitSet plain =
                LeftToRight(*index.index, *tree, options.weighted).Evaluate(*tree->root);
            ASSERT_EQ(Flatten(fast), Flatten(plain));

            // Limits from a few occurrences to thousands.
            for (int round = 0; round < 4; ++round) {
                // The shift draws the magnitude first, so small limits come up about as often as
                // large ones.
                const size_t limit = 1 + corpus.Below(8u << corpus.Below(11));
                SCOPED_TRACE(limit);
                // FtsEvaluate takes the limit from the tree, while the reference reader gets the
                // same number as its room.
                tree->occurrenceLimit = limit;
                HitSet before;
                const LookupStatus finished =
                    FromTheLeftWithin(*index.index, *tree, options.weighted)
                        .Evaluate(*tree->root, limit, before);
                ASSERT_TRUE(finished == kOk || finished == kFtsOccurrenceLimit) << finished;
                HitSet ours;
                const Status status = FtsEvaluate(*index.index, *tree, options.weighted, ours);
                // The two report an exceeded limit by different codes: the lookups by
                // kFtsOccurrenceLimit, the whole search by kFtsInterrupted.
                ASSERT_TRUE(status == kOk || status == kFtsInterrupted) << status;
                // The demand goes one way. The search may finish where the reference runs out of
                // room, but not the reverse, and whatever finishes must be exact.
                if (finished == kOk) {
                    ASSERT_EQ(Flatten(before), Flatten(plain));
                    ASSERT_EQ(status, kOk) << "reading from the left finishes";
                }
                if (status == kOk) {
                    ASSERT_EQ(Flatten(ours), Flatten(plain));
                }
            }
            // The last drawn limit would otherwise still apply to the search below.
            tree->occurrenceLimit = QueryTree().occurrenceLimit;

            const auto topics = static_cast<uint32_t>(corpus.Documents().size());
            // The group has one place for each document, so the loop below also checks the topics
            // that must stay unmarked.
            const GroupPtr group = GroupNew(topics, nullptr);
            ASSERT_TRUE(FtsSearch(*index.index, *tree,
                                  kSearchWeighted | kSearchMarkGroup | kSearchInMemory,
                                  group.get()));
            TopicCursor found(plain);
            for (uint32_t topic = 0; topic < topics; ++topic)
                ASSERT_EQ(group->Contains(topic),
                          found.Find(static_cast<int32_t>(topic)) != nullptr);
        }
    }
}

}  // namespace
