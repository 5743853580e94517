// FtsSearch: evaluates a query's tree, then ranks and stores the result.
#include <algorithm>
#include <new>
#include <utility>

#include "engine/fts/search/fts_index.h"
#include "engine/fts/search/hit_combine.h"
#include "engine/fts/search/index_file.h"
#include "engine/fts/search/word_lookup.h"

namespace {

bool HasResult(Status status) { return status == kOk || status == kFtsInterrupted; }

class Evaluator {
public:
    Evaluator(FtsIndex& index, const QueryTree& tree, bool weighted)
        : index_(index), tree_(tree), weighted_(weighted) {}

    // `room` is for occurrences. After 2008, `result` is that of the node that was being worked on.
    Status Evaluate(const QueryNode& node, size_t room, HitSet& result) {
        if (node.IsEmpty()) return kOk;
        if (node.IsTerm()) return Lookup(node.term, nullptr, room, result);

        if (const Status status = Evaluate(*node.first, room, result)) return status;
        if (result.topics.empty() && node.op != OpCode::kOr) return kOk;
        return ApplyOperator(node, room - std::min(room, result.occurrences.size()), result);
    }

private:
    Status Lookup(const QueryTerm& term, const HitSet* within, size_t room, HitSet& found) {
        const LookupScope scope{.filter = tree_.filter,
                                .within = within,
                                .occurrenceLimit = room,
                                .weighted = weighted_};
        return FtsLookupWord(index_, term, scope, found);
    }

    // `result` comes in as that of the first operand.
    Status ApplyOperator(const QueryNode& node, size_t room, HitSet& result) {
        HitSet second;
        Status status = kOk;
        if (node.second->IsTerm()) {
            status =
                Lookup(node.second->term, node.op == OpCode::kOr ? nullptr : &result, room, second);
        } else if (node.op == OpCode::kPhrase) {
            return kFtsInconsistent;
        } else if (status = Evaluate(*node.second, room, second); status != kOk) {
            result = std::move(second);
            return status;
        }
        if (HasResult(status)) result = Combine(node.op, std::move(result), second);
        return status;
    }

    HitSet Combine(OpCode op, HitSet first, const HitSet& second) const {
        switch (op) {
            case OpCode::kOr: return FtsCombineOr(first, second);
            case OpCode::kNot: return FtsCombineNot(std::move(first), second);
            case OpCode::kPhrase: return FtsCombinePhrase(first, second);
            case OpCode::kNear: return FtsCombineNear(first, second, tree_.nearDistance);
            default: return FtsCombineAnd(first, second);
        }
    }

    FtsIndex& index_;
    const QueryTree& tree_;
    const bool weighted_;
};

void FtsScoreTopics(HitSet& hits) {
    for (HitTopic& topic : hits.topics) {
        uint64_t sum = 0;
        for (const Occurrence& occurrence : hits.OccurrencesOf(topic)) sum += occurrence.weight;
        topic.score = static_cast<uint16_t>(std::min<uint64_t>(sum, UINT16_MAX));
    }
}

// By offset, keeping only the first of those at the same one.
void FtsHitSortOccurrences(HitSet& hits) {
    const auto before = [](const Occurrence& a, const Occurrence& b) {
        return a.offset < b.offset;
    };
    const auto same = [](const Occurrence& a, const Occurrence& b) { return a.offset == b.offset; };
    for (HitTopic& topic : hits.topics) {
        const auto first = hits.occurrences.begin() + topic.firstOccurrence;
        const auto last = first + topic.occurrenceCount;
        if (!std::is_sorted(first, last, before)) std::stable_sort(first, last, before);
        topic.occurrenceCount = static_cast<uint32_t>(std::unique(first, last, same) - first);
    }
}

// Best first; equals stay in the order of their numbers.
void FtsHitSortTopics(HitSet& hits, bool byScore) {
    std::stable_sort(hits.topics.begin(), hits.topics.end(),
                     [=](const HitTopic& a, const HitTopic& b) {
                         return byScore ? a.score > b.score : a.occurrenceCount > b.occurrenceCount;
                     });
}

HitListPtr Search(FtsIndex& index, const QueryTree& tree, uint16_t flags, Group* group) {
    const bool weighted = (flags & kSearchWeighted) && index.header.weighted;
    HitSet hits;
    const Status status =
        Evaluator(index, tree, weighted).Evaluate(*tree.root, tree.occurrenceLimit, hits);
    ErrorSetHere(index.error, status);
    if (!HasResult(status)) return nullptr;

    if (!(flags & kSearchIndexOrder)) {
        if (weighted) FtsScoreTopics(hits);
        if (index.header.Has(kIndexOffsets)) FtsHitSortOccurrences(hits);
        FtsHitSortTopics(hits, weighted);
    }
    HitListPtr list = FtsNewHitList(std::move(hits), index.header.count);
    if ((flags & kSearchMarkGroup) && group) FtsHitListMarkTopics(group, list.get());
    if (!(flags & kSearchInMemory)) {
        // A list that cannot be spilled is still good. That it is partial matters more.
        const Status spilled = FtsHitListSpill(list.get(), 0);
        if (status == kOk) ErrorSetHere(index.error, spilled);
    }
    return list;
}

}  // namespace

HitListPtr FtsSearch(FtsIndex& index, const QueryTree& tree, uint16_t flags, Group* group) {
    try {
        return Search(index, tree, flags, group);
    } catch (const std::bad_alloc&) {
        ErrorSetHere(index.error, kFtsOutOfMemory);
        return nullptr;
    }
}
