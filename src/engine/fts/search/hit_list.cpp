/*
 * Keeps a search result in memory as a HitSet or, once spilled, in two temporary record files, and
 * answers the same calls from either. A caller first gets a HitTopic from the list, then hands it
 * back to reach its occurrences through the index it carries. Spilling packs the occurrences and
 * so may renumber them, which means that a topic fetched before a spill must be fetched again
 * after it.
 */
#include "engine/fts/search/hit_list.h"

#include <algorithm>
#include <utility>

#include "engine/adt/group.h"
#include "engine/fts/search/hit_set.h"
#include "engine/fts/search/spill_file.h"

namespace {

// A hit list on disk. The records have room for links and marks, which mean nothing there.
class SpilledHits {
public:
    Status Write(const HitSet& hits, uint32_t topicCount) {
        uint32_t written = 0;
        // Only occurrences that a listed topic refers to are written, so gaps in the set vanish
        // and `written` counts each topic's start anew. Topics with 3 and 2 occurrences start at
        // records 0 and 3, stored as byte offsets.
        for (const HitTopic& topic : std::span(hits.topics).first(topicCount)) {
            topics_.NextRecord()
                .Zeros(kLinkSize)
                .U32(written * SpillFile::kRecordSize)
                .Zeros(kTopicMarksSize)
                .I32(topic.number)
                .U16(topic.score)
                .U32(topic.occurrenceCount);
            for (const Occurrence& occurrence : hits.OccurrencesOf(topic)) {
                occurrences_.NextRecord()
                    .Zeros(kLinkSize + kOccurrenceMarksSize)
                    .U8(occurrence.length)
                    .U16(occurrence.weight)
                    .U32(occurrence.word)
                    .U32(occurrence.offset)
                    .Zeros(kLinkSize);
            }
            written += topic.occurrenceCount;
        }
        const Status status = occurrences_.Finish();
        return status != kOk ? status : topics_.Finish();
    }

    Status ReadTopic(uint32_t index, HitTopic& topic) {
        std::optional<ByteReader> in = topics_.Record(index);
        if (!in) return kFtsReadFailed;
        in->Skip(kLinkSize);
        // Turns the stored byte offset back into a record number, which is what ReadOccurrence
        // takes.
        topic.firstOccurrence = in->U32() / SpillFile::kRecordSize;
        in->Skip(kTopicMarksSize);
        topic.number = in->I32();
        topic.score = in->U16();
        topic.occurrenceCount = in->U32();
        return kOk;
    }

    Status ReadOccurrence(uint32_t index, HitOccurrence& occurrence) {
        std::optional<ByteReader> in = occurrences_.Record(index);
        if (!in) return kFtsReadFailed;
        in->Skip(kLinkSize + kOccurrenceMarksSize);
        occurrence.length = in->U8();
        // HitOccurrence has no place for the weight and the word number, so they are passed over
        // to reach the offset.
        in->Skip(sizeof(Occurrence::weight) + sizeof(Occurrence::word));
        occurrence.offset = in->U32();
        return kOk;
    }

private:
    static constexpr size_t kLinkSize = 4;
    static constexpr size_t kTopicMarksSize = 2;
    static constexpr size_t kOccurrenceMarksSize = 1;

    SpillFile occurrences_{"occ"};
    SpillFile topics_{"Doc"};
};

}  // namespace

struct HitList {
    uint32_t topicCount = 0;
    uint32_t indexCount = 0;
    HitSet hits;  // empty once spilled
    // When set, the files hold the list and `hits` must not be read for it.
    std::unique_ptr<SpilledHits> spilled;
};

HitListPtr FtsNewHitList(HitSet hits, uint32_t indexCount) {
    const auto topicCount = static_cast<uint32_t>(hits.topics.size());
    return HitListPtr(new HitList{topicCount, indexCount, std::move(hits)});
}

void FtsFreeHitList(HitList* list) { delete list; }

uint32_t FtsHitListTopicCount(const HitList* list) { return list ? list->topicCount : 0; }

uint32_t FtsHitListIndexCount(const HitList* list) { return list ? list->indexCount : 0; }

Status FtsHitListGetTopic(HitList* list, uint32_t n, HitTopic& topic) {
    // A null list counts 0 topics, so this check turns it away too.
    if (n >= FtsHitListTopicCount(list)) return kFtsBadArgument;
    if (list->spilled) return list->spilled->ReadTopic(n, topic);
    topic = list->hits.topics[n];
    return kOk;
}

Status FtsHitListFindTopic(const HitList* list, int32_t number, HitTopic& topic) {
    if (!list) return kFtsBadArgument;
    // A spilled list finds nothing here, because its set was emptied.
    for (const HitTopic& listed : list->hits.topics) {
        if (listed.number != number) continue;
        topic = listed;
        return kOk;
    }
    return kFtsBadArgument;
}

Status FtsHitListGetHits(HitList* list, const HitTopic& topic, uint32_t n,
                         HitOccurrence& occurrence) {
    if (!list || n >= topic.occurrenceCount) return kFtsBadArgument;
    const uint32_t index = topic.firstOccurrence + n;
    if (list->spilled) return list->spilled->ReadOccurrence(index, occurrence);
    // The check of `n` uses the count that the topic itself carries, so a topic from another list
    // can still point past the end of this one.
    if (index >= list->hits.occurrences.size()) return kFtsInconsistent;
    const Occurrence& found = list->hits.occurrences[index];
    occurrence = {.offset = found.offset, .length = found.length};
    return kOk;
}

Status FtsHitListMarkTopics(Group* group, HitList* list) {
    if (!group || !list) return kFtsBadArgument;
    group->count = GroupCountBits(group->bits);
    for (uint32_t n = 0; n < list->topicCount; ++n) {
        HitTopic topic;
        // A failed read ends the loop, but the topics marked before it stay in the group.
        if (const Status status = FtsHitListGetTopic(list, n, topic)) return status;
        const auto item = static_cast<uint32_t>(topic.number);
        // Item 17 is in byte 2, so it needs a vector of at least 3 bytes. A negative number
        // becomes a huge unsigned one, which this bound is there to leave out.
        if (item / 8 < group->bits.size()) GroupSetItem(group, item);
    }
    return kOk;
}

Status FtsHitListSpill(HitList* list, uint32_t limit) {
    if (!list || limit > UINT16_MAX) return kFtsBadArgument;
    if (list->topicCount == 0) return kOk;
    const uint32_t topicCount = limit == 0 ? list->topicCount : std::min(limit, list->topicCount);
    // A list that is already on disk is not written again. A later spill only lowers the count,
    // and the records beyond it stay in the files unread.
    if (!list->spilled) {
        auto spilled = std::make_unique<SpilledHits>();
        if (const Status status = spilled->Write(list->hits, topicCount)) return status;
        // The list changes only after both files are complete. Until then a failure destroys the
        // local object and leaves the set as it was.
        list->spilled = std::move(spilled);
        list->hits = {};
    }
    list->topicCount = topicCount;
    return kOk;
}
