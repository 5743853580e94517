// FtsSearch: evaluates a query's tree, then ranks and stores the result.
#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "engine/fts/search/fts_index.h"
#include "engine/fts/search/hit_combine.h"
#include "engine/fts/search/index_file.h"
#include "engine/fts/search/word_lookup.h"

namespace {

bool HasResult(Status status) { return status == kOk || status == kFtsInterrupted; }

bool IsPlainWord(const QueryNode& node) {
    return node.IsTerm() && node.term.match == MatchKind::kPlain;
}

bool NeedsTwoWords(const QueryNode& node) {
    return node.op != OpCode::kOr && node.op != OpCode::kNot && IsPlainWord(*node.first) &&
           IsPlainWord(*node.second);
}

size_t RoomLeft(size_t room, const HitSet& held) {
    return room - std::min(room, held.occurrences.size());
}

class Evaluator {
public:
    Evaluator(FtsIndex& index, const QueryTree& tree, bool weighted)
        : index_(index), tree_(tree), weighted_(weighted) {}

    // `room` is for occurrences. After 2008, `result` is that of the node that was being worked on.
    Status FtsEvaluate(const QueryNode& node, size_t room, HitSet& result) {
        if (node.IsEmpty()) return kOk;
        if (node.IsTerm()) return FtsLookupWord(index_, node.term, Scope(nullptr, room), result);
        if (NeedsTwoWords(node)) return EvaluateRarerFirst(node, room, result);

        if (const Status status = FtsEvaluate(*node.first, room, result)) return status;
        if (result.topics.empty() && node.op != OpCode::kOr) return kOk;
        return ApplyOperator(node, RoomLeft(room, result), result);
    }

private:
    LookupScope Scope(const HitSet* within, size_t room) const {
        return {.filter = tree_.filter,
                .within = within,
                .occurrenceLimit = room,
                .weighted = weighted_};
    }

    // The commoner of the two words is read only in the topics of the rarer.
    Status EvaluateRarerFirst(const QueryNode& node, size_t room, HitSet& result) {
        auto rarer = std::make_unique<WordLookup>(index_, node.first->term);
        if (rarer->TopicCount() == 0) return rarer->Read(Scope(nullptr, room), result);
        auto commoner = std::make_unique<WordLookup>(index_, node.second->term);
        const bool swapped = commoner->TopicCount() < rarer->TopicCount();
        if (swapped) std::swap(rarer, commoner);

        if (const Status status = rarer->Read(Scope(nullptr, room), result)) return status;
        HitSet second;
        const Status status = commoner->Read(Scope(&result, RoomLeft(room, result)), second);
        if (swapped) std::swap(result, second);
        if (HasResult(status)) result = Combine(node.op, std::move(result), second);
        return status;
    }

    // `result` comes in as that of the first operand.
    Status ApplyOperator(const QueryNode& node, size_t room, HitSet& result) {
        HitSet second;
        Status status = kOk;
        if (node.second->IsTerm()) {
            const HitSet* within = node.op == OpCode::kOr ? nullptr : &result;
            status = FtsLookupWord(index_, node.second->term, Scope(within, room), second);
        } else if (node.op == OpCode::kPhrase) {
            return kFtsInconsistent;
        } else if (status = FtsEvaluate(*node.second, room, second); status != kOk) {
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
        Evaluator(index, tree, weighted).FtsEvaluate(*tree.root, tree.occurrenceLimit, hits);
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
