/*
 * Serves the words to highlight in a search's hits, looked up by a hit's place in the list or by
 * topic number. Both ways end in one cached array, built from the hit list on demand and replaced
 * when another hit is asked for. A handle owns the list and counts its references, so several
 * holders can share the list and the cache.
 */
#include "engine/fts/search/hilite.h"

#include <algorithm>
#include <optional>
#include <utility>

struct HiliteHandle {
    HitListPtr list;
    int references = 1;
    std::optional<HighlightArray> cached;  // of the hit that was last asked for
};

namespace {

// All or nothing: a topic with no occurrences, with more than kMaxHighlights, or with one that
// cannot be read gives no array, never a shortened one.
std::optional<HighlightArray> HiliteBuildArray(HitList* list, int32_t hit) {
    HitTopic topic;
    if (FtsHitListGetTopic(list, hit, topic) != kOk) return std::nullopt;
    if (topic.occurrenceCount == 0 || topic.occurrenceCount > kMaxHighlights) return std::nullopt;

    HighlightArray array{.topic = topic.number, .hitIndex = hit};
    for (uint32_t n = 0; n < topic.occurrenceCount; ++n) {
        HitOccurrence occurrence;
        if (FtsHitListGetHits(list, topic, n, occurrence) != kOk) return std::nullopt;
        array.entries.push_back({.position = occurrence.offset, .length = occurrence.length});
    }
    // Text addresses are signed.
    std::stable_sort(array.entries.begin(), array.entries.end(), [](auto& a, auto& b) {
        // As signed numbers, 0xFFFFFFFF is -1 and sorts before 0. Equal positions keep the order
        // of the list.
        return static_cast<int32_t>(a.position) < static_cast<int32_t>(b.position);
    });
    return array;
}

// The topic's place in the list, or -1.
int32_t HiliteFindTopic(HitList* list, int32_t number) {
    HitTopic topic;
    // Goes through the list from its start and ends at the first hit that cannot be read.
    for (int32_t hit = 0; FtsHitListGetTopic(list, hit, topic) == kOk; ++hit) {
        if (topic.number == number) return hit;
    }
    return -1;
}

// The pointer lasts only until an array for another hit is built. A failed build leaves the cache
// empty, so the next call tries again.
const HighlightArray* ArrayOfHit(HiliteHandle* handle, int32_t hit) {
    if (!handle) return nullptr;
    if (!handle->cached || handle->cached->hitIndex != hit)
        handle->cached = HiliteBuildArray(handle->list.get(), hit);
    return handle->cached ? &*handle->cached : nullptr;
}

const HighlightArray* ArrayOfTopic(HiliteHandle* handle, int32_t topic) {
    if (!handle) return nullptr;
    // A match here saves the walk through the list.
    if (handle->cached && handle->cached->topic == topic) return &*handle->cached;
    const int32_t hit = HiliteFindTopic(handle->list.get(), topic);
    return hit < 0 ? nullptr : ArrayOfHit(handle, hit);
}

const Highlight* HiliteArrayEntry(const HighlightArray* array, int32_t k) {
    return array && k >= 0 && k < std::ssize(array->entries) ? &array->entries[k] : nullptr;
}

Status GetTopic(HiliteHandle* handle, int32_t hit, HitTopic& topic) {
    return handle ? FtsHitListGetTopic(handle->list.get(), hit, topic) : kErrBadArgument;
}

}  // namespace

// Without a list there is no handle; the functions below take a null one and answer with -1, 0,
// null or kErrBadArgument.
HilitePtr HiliteCreate(HitListPtr list) {
    return HilitePtr(list ? new HiliteHandle{.list = std::move(list)} : nullptr);
}

HilitePtr HiliteShare(HiliteHandle* handle) {
    if (handle) ++handle->references;
    return HilitePtr(handle);
}

void HiliteRelease(HiliteHandle* handle) {
    if (handle && --handle->references == 0) delete handle;
}

int32_t HiliteHitCount(const HiliteHandle* handle) {
    return handle ? static_cast<int32_t>(FtsHitListTopicCount(handle->list.get())) : -1;
}

int32_t HiliteHitTopic(HiliteHandle* handle, int32_t hit) {
    HitTopic topic;
    return GetTopic(handle, hit, topic) == kOk ? topic.number : -1;
}

int32_t HiliteHitOccurrences(HiliteHandle* handle, int32_t hit, Status& code) {
    HitTopic topic;
    code = GetTopic(handle, hit, topic);
    // The list's own count, so a topic with too many occurrences for an array still reports them
    // here, while HiliteTopicCount gives 0.
    return code == kOk ? static_cast<int32_t>(topic.occurrenceCount) : -1;
}

int32_t HiliteGetEntry(HiliteHandle* handle, int32_t hit, int32_t k) {
    const Highlight* entry = HiliteArrayEntry(ArrayOfHit(handle, hit), k);
    return entry ? static_cast<int32_t>(entry->position) : -1;
}

int32_t HiliteTopicCount(HiliteHandle* handle, int32_t topic) {
    const HighlightArray* array = ArrayOfTopic(handle, topic);
    return array ? static_cast<int32_t>(array->entries.size()) : 0;
}

// The copy belongs to the caller and outlives changes to the cache.
std::unique_ptr<HighlightArray> HiliteCopyTopic(HiliteHandle* handle, int32_t topic) {
    const HighlightArray* array = ArrayOfTopic(handle, topic);
    return array ? std::make_unique<HighlightArray>(*array) : nullptr;
}

Status HiliteToGroup(HiliteHandle* handle, Group* group) {
    return handle ? FtsHitListMarkTopics(group, handle->list.get()) : kErrBadArgument;
}
