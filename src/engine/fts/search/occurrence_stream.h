// Decodes the bits of one index entry: the topics that hold its word, and where in them it stands.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/fts/search/hit_set.h"
#include "engine/fts/search/leaf_reader.h"

// Damage fails the leaf reader, which ends the stream.
class OccurrenceStream {
public:
    // `in` must be at the start of an entry's bits.
    OccurrenceStream(LeafReader& in, const IndexHeader& header);

    // Moves to the next topic. The occurrences of the one before must have been read or skipped.
    bool NextTopic();

    int32_t Topic() const { return static_cast<int32_t>(topic_); }
    uint16_t TopicWeight() const { return weight_; }
    uint64_t OccurrenceCount() const { return count_; }

    // Appends up to `limit` of the topic's occurrences, each with that weight. False when there
    // are more, or when reading fails; the stream cannot go on then.
    bool ReadOccurrences(uint16_t weight, size_t limit, std::vector<Occurrence>& out);

    void SkipOccurrences();
    void SkipToEnd();

private:
    Coder ReadTopicStepCoder();
    uint8_t NextLength();
    void SkipLengths(uint64_t count);
    void StartLengthRun();

    LeafReader& in_;
    const IndexHeader& header_;
    bool countsStored_ = false;
    Coder topicStep_;
    uint64_t topicsLeft_ = 0;

    int64_t topic_ = -1;
    uint16_t weight_ = 0;
    uint64_t count_ = 0;

    // Lengths are run-length coded across the whole entry.
    uint64_t runLeft_ = 0;
    uint8_t length_ = 0;
};
