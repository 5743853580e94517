// A counted handle on the result of a search, which hands out each topic's highlights.
// A "hit" is one matching topic, named by its place in the result. Every call accepts null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/common/status.h"
#include "engine/fts/search/highlight_array.h"
#include "engine/fts/search/hit_list.h"

struct Group;
struct HiliteHandle;

// A topic with more occurrences than this has no highlights.
inline constexpr size_t kMaxHighlights = 5040;

// Drops one reference; the last one frees the hit list.
void HiliteRelease(HiliteHandle* handle);

// Owns one reference to a handle.
struct HiliteReleaser {
    void operator()(HiliteHandle* handle) const { HiliteRelease(handle); }
};
using HilitePtr = std::unique_ptr<HiliteHandle, HiliteReleaser>;

// Null without a list.
HilitePtr HiliteCreate(HitListPtr list);

// One more reference to the same handle.
HilitePtr HiliteShare(HiliteHandle* handle);

// These four give -1 on failure.
int32_t HiliteHitCount(const HiliteHandle* handle);
int32_t HiliteHitTopic(HiliteHandle* handle, int32_t hit);
int32_t HiliteHitOccurrences(HiliteHandle* handle, int32_t hit, Status& code);
int32_t HiliteGetEntry(HiliteHandle* handle, int32_t hit, int32_t k);  // highlight k's position

// The number of highlights in a topic; 0 when it is not among the hits.
int32_t HiliteTopicCount(HiliteHandle* handle, int32_t topic);

// Null when the topic has no highlights.
std::unique_ptr<HighlightArray> HiliteCopyTopic(HiliteHandle* handle, int32_t topic);

// As FtsHitListMarkTopics; 1012 without a handle.
Status HiliteToGroup(HiliteHandle* handle, Group* group);
