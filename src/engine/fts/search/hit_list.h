// The result of a search: the matching topics, each with the occurrences of the words found.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/common/status.h"

struct Group;
struct HitList;
struct HitSet;

// Also deletes the list's temporary files.
void FtsFreeHitList(HitList* list);

struct HitListFreer {
    void operator()(HitList* list) const { FtsFreeHitList(list); }
};
using HitListPtr = std::unique_ptr<HitList, HitListFreer>;

struct HitTopic {
    int32_t number = 0;
    uint32_t occurrenceCount = 0;
    uint32_t firstOccurrence = 0;  // where the list keeps them
    uint16_t score = 0;            // 0 unless the search ranked by weight

    bool operator==(const HitTopic&) const = default;
};

// A matched word. What the index does not store is 0.
struct HitOccurrence {
    uint32_t offset = 0;  // its text address
    uint8_t length = 0;   // in characters

    bool operator==(const HitOccurrence&) const = default;
};

// A list of the topics in the order that they have in `hits`.
HitListPtr FtsNewHitList(HitSet hits, uint32_t indexCount);

// Both are 0 for null. The index count is a number that the index's header carries.
uint32_t FtsHitListTopicCount(const HitList* list);
uint32_t FtsHitListIndexCount(const HitList* list);

// The list's topic `n`, from 0. 2015 when there is none, 2013 when it cannot be read back.
Status FtsHitListGetTopic(HitList* list, uint32_t n, HitTopic& topic);

// Looks a topic up by its number. 2015 when it is not in the list, or the list is spilled.
Status FtsHitListFindTopic(const HitList* list, int32_t number, HitTopic& topic);

// Occurrence `n` of a topic that came from this list. Fails as FtsHitListGetTopic does.
Status FtsHitListGetHits(HitList* list, const HitTopic& topic, uint32_t n,
                         HitOccurrence& occurrence);

// Adds the list's topics to the group, as far as its bit vector reaches.
Status FtsHitListMarkTopics(Group* group, HitList* list);

// Moves the first `limit` topics (0: all; at most 65,535) to temporary files and drops the others.
// On failure the list stays in memory and no file is left.
Status FtsHitListSpill(HitList* list, uint32_t limit);
