// FtsSearch: evaluates a query's tree, then ranks and stores the result.
#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "engine/fts/search/evaluator.h"
#include "engine/fts/search/fts_index.h"
#include "engine/fts/search/index_file.h"

namespace {

// An interrupted search still gives a list, with its status passed on in the index's error.
bool HasResult(Status status) { return status == kOk || status == kFtsInterrupted; }

void FtsScoreTopics(HitSet& hits) {
    for (HitTopic& topic : hits.topics) {
        uint64_t sum = 0;
        for (const Occurrence& occurrence : hits.OccurrencesOf(topic)) sum += occurrence.weight;
        // Weights of 40,000 and 30,000 give 65,535; without the limit the cast would wrap to
        // 4,464.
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
        // The sort is skipped when the offsets already ascend. It has to be stable, or the first
        // occurrence at an offset might not be the one kept.
        if (!std::is_sorted(first, last, before)) std::stable_sort(first, last, before);
        // Only the count shrinks. The slots of dropped occurrences stay in the shared array, so
        // the starts of the other topics remain right.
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
    // When the index has no weights the flag has no effect, and topics rank by occurrence count.
    const bool weighted = (flags & kSearchWeighted) && index.header.weighted;
    HitSet hits;
    const Status status = FtsEvaluate(index, tree, weighted, hits);
    ErrorSetHere(index.error, status);
    if (!HasResult(status)) return nullptr;

    if (!(flags & kSearchIndexOrder)) {
        // Scores come before the next step drops occurrences at equal offsets, so those still add
        // their weight. Topics are sorted last, as the unweighted order uses the reduced counts.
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
        // Running out of memory becomes a status here; other exceptions pass through to the
        // caller.
        return Search(index, tree, flags, group);
    } catch (const std::bad_alloc&) {
        ErrorSetHere(index.error, kFtsOutOfMemory);
        return nullptr;
    }
}
