#include "engine/fts/search/occurrence_stream.h"

#include <algorithm>

#include "engine/adt/group.h"
#include "engine/fts/search/entry_bits.h"

namespace {

constexpr uint8_t kWeightBits = 16;

// Walks an entry topic by topic. A failure of the reader ends the walk.
class OccurrenceStream {
public:
    OccurrenceStream(LeafReader& in, const FtsIndex& index)
        : in_(in),
          header_(index.header),
          positions_(index.positions),
          hasWords_(header_.Has(kIndexWordNumbers)),
          hasOffsets_(header_.Has(kIndexOffsets)) {
        const bool onePerTopic = in_.ReadBits(1) != 0;
        countsStored_ = !onePerTopic && header_.HasOccurrenceData();
        topicStep_ = ReadTopicStepCoder();
        topicsLeft_ = uint64_t{in_.Read(header_.coders.topicCount)} + 1;
    }

    bool Ok() const { return in_.Ok(); }
    uint64_t TopicsLeft() const { return topicsLeft_; }
    int32_t Topic() const { return static_cast<int32_t>(topic_); }

    // The occurrences of the topic before must have been read or skipped.
    bool NextTopic() {
        if (topicsLeft_ == 0) return false;
        --topicsLeft_;
        topic_ += int64_t{in_.Read(topicStep_)} + 1;
        if (topic_ > INT32_MAX) in_.Fail(kFtsInconsistent);
        if (header_.weighted) topicWeight_ = in_.ReadBits(kWeightBits);
        count_ = countsStored_ ? uint64_t{in_.Read(header_.coders.occurrenceCount)} + 1 : 1;
        return in_.Ok();
    }

    // The topic's weight, scaled by the term's, is shared among its occurrences.
    uint16_t OccurrenceWeight(uint16_t termWeight) const {
        return static_cast<uint16_t>(topicWeight_ * termWeight / UINT16_MAX / count_);
    }

    // Fails with 2008 rather than append more than `limit`.
    void ReadOccurrences(uint16_t weight, size_t limit, std::vector<Occurrence>& out) {
        // Without positions the occurrences cannot be told apart, and count as one.
        const uint64_t distinct = hasWords_ || hasOffsets_ ? count_ : 1;
        const uint64_t wordGap = hasWords_;
        const uint64_t offsetGap = hasOffsets_;
        uint64_t word = 0 - wordGap;
        uint64_t offset = 0 - offsetGap;
        Decode(std::min<uint64_t>(distinct, limit), [&](uint32_t wordStep, uint32_t offsetStep) {
            Occurrence& occurrence = out.emplace_back();
            occurrence.word = static_cast<uint32_t>(word += wordStep + wordGap);
            occurrence.offset = static_cast<uint32_t>(offset += offsetStep + offsetGap);
            occurrence.weight = weight;
            occurrence.length = length_;
        });
        if (distinct > limit) return in_.Fail(kFtsInterrupted);
        if ((word | offset) > UINT32_MAX) return in_.Fail(kFtsInconsistent);
        SkipLengths(count_ - distinct);
    }

    void SkipOccurrences() {
        if (!hasWords_ && !hasOffsets_) return SkipLengths(count_);
        Decode(count_, [](uint32_t, uint32_t) {});
    }

private:
    Coder ReadTopicStepCoder() {
        Coder::Kind kind = Coder::Kind::kFixed;
        if (in_.ReadBits(1) == 0) {
            if (in_.ReadBits(1) == 0) return {Coder::Kind::kUnary};
            kind = Coder::Kind::kExponential;
        }
        return {kind, static_cast<uint8_t>(in_.ReadBits(Coder::kStoredParameterBits))};
    }

    // Calls take(word step, offset step) for each of `count` occurrences, with its length set.
    template <typename Take>
    void Decode(uint64_t count, Take take) {
        for (;;) {
            // Within a run of lengths, the pairs of steps follow each other directly.
            const uint64_t read = in_.ReadShortPairs(positions_, std::min(count, runLeft_), take);
            runLeft_ -= read;
            count -= read;
            if (count == 0 || !in_.Ok()) return;

            const uint32_t wordStep = hasWords_ ? in_.Read(header_.coders.wordStep) : 0;
            const uint32_t offsetStep = hasOffsets_ ? in_.Read(header_.coders.offsetStep) : 0;
            SkipLengths(1);
            take(wordStep, offsetStep);
            --count;
        }
    }

    // Run by run, because a damaged count can promise billions of occurrences that take no bits.
    void SkipLengths(uint64_t count) {
        while (count > 0 && in_.Ok()) {
            if (runLeft_ == 0) StartLengthRun();
            const uint64_t skipped = std::min(count, runLeft_);
            runLeft_ -= skipped;
            count -= skipped;
        }
    }

    // A run of 0 lasts to the end of the entry.
    void StartLengthRun() {
        runLeft_ = UINT64_MAX;
        if (!header_.Has(kIndexLengths)) return;
        if (const uint32_t run = in_.Read(header_.coders.lengthRun)) runLeft_ = run;
        length_ =
            static_cast<uint8_t>(std::min<uint32_t>(in_.Read(header_.coders.length), UINT8_MAX));
    }

    EntryBits in_;
    const IndexHeader& header_;
    const PositionTable& positions_;
    const bool hasWords_;
    const bool hasOffsets_;
    bool countsStored_ = false;
    Coder topicStep_;
    uint64_t topicsLeft_ = 0;

    int64_t topic_ = -1;
    uint32_t topicWeight_ = 0;
    uint64_t count_ = 0;

    // Lengths are run-length coded across the whole entry.
    uint64_t runLeft_ = 0;
    uint8_t length_ = 0;
};

bool FtsGroupHas(const Group& group, uint32_t topic) {
    return group.count != 0 && topic >= group.lowest && topic <= group.highest &&
           group.Contains(topic);
}

// Spares the lists their growing. The bound is there because the number comes from the file.
void ReserveFor(uint64_t topicCount, const HitSet* within, HitSet& hits) {
    constexpr uint64_t kMaxReservedTopics = 16'384;
    constexpr size_t kOccurrencesPerTopic = 8;
    if (within) topicCount = std::min<uint64_t>(topicCount, within->topics.size());
    const auto topics = static_cast<size_t>(std::min(topicCount, kMaxReservedTopics));
    hits.topics.reserve(topics);
    hits.occurrences.reserve(topics * kOccurrencesPerTopic);
}

}  // namespace

// These two loops are where a search spends its time, so all that they call is inlined.

[[gnu::flatten]] void FtsReadOccurrences(LeafReader& in, const FtsIndex& index,
                                         const LookupScope& scope, uint16_t termWeight,
                                         bool mayStopEarly, HitSet& found) {
    OccurrenceStream stream(in, index);
    TopicCursor within = scope.within ? TopicCursor(*scope.within) : TopicCursor();
    if (found.topics.empty()) ReserveFor(stream.TopicsLeft(), scope.within, found);
    while (stream.NextTopic()) {
        const int32_t topic = stream.Topic();
        if (scope.within && !within.Find(topic)) {
            if (mayStopEarly && within.Exhausted()) return;
            stream.SkipOccurrences();
        } else if (scope.filter && !FtsGroupHas(*scope.filter, topic)) {
            stream.SkipOccurrences();
        } else {
            const size_t first = found.occurrences.size();
            const uint16_t weight = scope.weighted ? stream.OccurrenceWeight(termWeight) : 0;
            stream.ReadOccurrences(weight, scope.occurrenceLimit - first, found.occurrences);
            if (stream.Ok()) found.CloseTopic(topic, first);
        }
    }
}

[[gnu::flatten]] void FtsSkipOccurrences(LeafReader& in, const FtsIndex& index) {
    for (OccurrenceStream stream(in, index); stream.NextTopic();) stream.SkipOccurrences();
}
