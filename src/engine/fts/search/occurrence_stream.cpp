#include "engine/fts/search/occurrence_stream.h"

#include <algorithm>
#include <optional>

#include "engine/adt/group.h"
#include "engine/fts/search/entry_bits.h"

namespace {

constexpr uint8_t kWeightBits = 16;

// Walks an entry topic by topic. A failure of the reader ends the walk.
class OccurrenceStream {
public:
    OccurrenceStream(LeafReader& in, const FtsIndex& index, const EntryHead& head)
        : in_(in),
          header_(index.header),
          positions_(index.positions),
          head_(head),
          hasWords_(header_.Has(kIndexWordNumbers)),
          hasOffsets_(header_.Has(kIndexOffsets)) {}

    bool Ok() const { return in_.Ok(); }
    int32_t Topic() const { return static_cast<int32_t>(topic_); }

    // Moves on to the first topic whose number is not lower; false when there is none.
    bool SeekTopic(int64_t number) {
        if (head_.waypoints) JumpToward(number);
        while (NextTopic()) {
            if (topic_ >= number) return true;
            SkipOccurrences();
        }
        return false;
    }

    void SkipToEnd() { SeekTopic(INT64_MAX); }

    // Here and for a seek, the occurrences of the topic before must have been read or skipped.
    bool NextTopic() {
        if (topicsRead_ >= head_.topicCount) return false;
        if (head_.waypoints) NoteWaypoint();
        ++topicsRead_;
        topic_ += int64_t{in_.Read(head_.topicStep)} + 1;
        if (topic_ > INT32_MAX) in_.Fail(kFtsInconsistent);
        if (header_.weighted) topicWeight_ = in_.ReadBits(kWeightBits);
        count_ = head_.countsStored ? uint64_t{in_.Read(header_.coders.occurrenceCount)} + 1 : 1;
        return in_.Ok();
    }

    // The topic's weight, scaled by the term's, is shared among its occurrences.
    uint16_t OccurrenceWeight(uint16_t termWeight) const {
        return static_cast<uint16_t>(topicWeight_ * termWeight / UINT16_MAX / count_);
    }

    // Fails with kFtsOccurrenceLimit rather than append more than `limit`.
    void ReadOccurrences(uint16_t weight, size_t limit, std::vector<Occurrence>& out) {
        // Without positions the occurrences cannot be told apart, and count as one.
        const uint64_t distinct = hasWords_ || hasOffsets_ ? count_ : 1;
        // The first distance is from -1.
        uint64_t word = hasWords_ ? UINT64_MAX : 0;
        uint64_t offset = hasOffsets_ ? UINT64_MAX : 0;
        Decode(std::min<uint64_t>(distinct, limit), [&](uint64_t words, uint64_t characters) {
            Occurrence& occurrence = out.emplace_back();
            occurrence.word = static_cast<uint32_t>(word += words);
            occurrence.offset = static_cast<uint32_t>(offset += characters);
            occurrence.weight = weight;
            occurrence.length = length_;
        });
        if (distinct > limit) return in_.Fail(kFtsOccurrenceLimit);
        if ((word | offset) > UINT32_MAX) return in_.Fail(kFtsInconsistent);
        SkipLengths(count_ - distinct);
    }

    void SkipOccurrences() {
        if (!hasWords_ && !hasOffsets_) return SkipLengths(count_);
        Decode(count_, [](uint64_t, uint64_t) {});
    }

private:
    void NoteWaypoint() {
        if (topicsRead_ == (head_.waypoints->size() + 1) * Waypoint::kTopicsApart && in_.Ok())
            head_.waypoints->push_back({runLeft_, in_.Place(), Topic(), length_});
    }

    // To the last waypoint before that topic, if it lies ahead.
    void JumpToward(int64_t number) {
        const Waypoints& waypoints = *head_.waypoints;
        auto passed = static_cast<size_t>(topicsRead_ / Waypoint::kTopicsApart);
        if (passed >= waypoints.size() || waypoints[passed].topic >= number) return;
        while (passed < waypoints.size() && waypoints[passed].topic < number) ++passed;

        const Waypoint& waypoint = waypoints[passed - 1];
        in_.JumpTo(waypoint.place);
        topicsRead_ = passed * Waypoint::kTopicsApart;
        topic_ = waypoint.topic;
        runLeft_ = waypoint.runLeft;
        length_ = waypoint.length;
    }

    // Calls take(words, characters) with the distances from the occurrence before, for each of
    // `count` occurrences, once its length is set.
    template <typename Take>
    void Decode(uint64_t count, Take take) {
        for (;;) {
            // Within a run of lengths, the pairs of steps follow each other directly.
            const uint64_t read = in_.ReadShortPairs(positions_, std::min(count, runLeft_), take);
            runLeft_ -= read;
            count -= read;
            if (count == 0 || !in_.Ok()) return;

            const uint64_t words = hasWords_ ? ReadDistance(header_.coders.wordStep) : 0;
            const uint64_t characters = hasOffsets_ ? ReadDistance(header_.coders.offsetStep) : 0;
            SkipLengths(1);
            take(words, characters);
            --count;
        }
    }

    uint64_t ReadDistance(Coder coder) { return uint64_t{in_.Read(coder)} + 1; }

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
    const EntryHead head_;
    const bool hasWords_;
    const bool hasOffsets_;

    uint64_t topicsRead_ = 0;
    int64_t topic_ = -1;
    uint32_t topicWeight_ = 0;
    uint64_t count_ = 0;

    // Lengths are run-length coded across the whole entry.
    uint64_t runLeft_ = 0;
    uint8_t length_ = 0;
};

// An entry names the coder of its topic steps itself.
Coder FtsReadCoder(EntryBits& in) {
    Coder::Kind kind = Coder::Kind::kFixed;
    if (in.ReadBits(1) == 0) {
        if (in.ReadBits(1) == 0) return {Coder::Kind::kUnary};
        kind = Coder::Kind::kExponential;
    }
    return {kind, static_cast<uint8_t>(in.ReadBits(Coder::kStoredParameterBits))};
}

bool FtsGroupHas(const Group& group, uint32_t topic) {
    return group.count != 0 && topic >= group.lowest && topic <= group.highest &&
           group.Contains(topic);
}

// Spares the lists their growing. The bound is there because the number comes from the file.
void ReserveFor(uint64_t topicCount, const LookupScope& scope, HitSet& hits) {
    const HitSet* within = scope.within;
    constexpr uint64_t kMaxReservedTopics = 16'384;
    constexpr size_t kOccurrencesPerTopic = 8;
    if (within) topicCount = std::min<uint64_t>(topicCount, within->topics.size());
    if (scope.outside) topicCount -= std::min<uint64_t>(topicCount, scope.outside->topics.size());
    const auto topics = static_cast<size_t>(std::min(topicCount, kMaxReservedTopics));
    hits.topics.reserve(topics);
    if (!scope.topicsOnly) hits.occurrences.reserve(topics * kOccurrencesPerTopic);
}

// `outside` stands for the scope's topics to leave out, as a topic is asked for in ascending order.
void TakeTopic(OccurrenceStream& stream, const LookupScope& scope, TopicCursor* outside,
               uint16_t termWeight, HitSet& found) {
    if ((scope.filter && !FtsGroupHas(*scope.filter, stream.Topic())) ||
        (outside && outside->Find(stream.Topic())))
        return stream.SkipOccurrences();
    if (scope.topicsOnly) {
        stream.SkipOccurrences();
        if (stream.Ok()) found.topics.push_back({.number = stream.Topic()});
        return;
    }
    const size_t first = found.occurrences.size();
    const uint16_t weight = scope.weighted ? stream.OccurrenceWeight(termWeight) : 0;
    stream.ReadOccurrences(weight, scope.occurrenceLimit - first, found.occurrences);
    if (stream.Ok()) found.CloseTopic(stream.Topic(), first);
}

}  // namespace

EntryHead FtsReadEntryHead(LeafReader& in, FtsIndex& index) {
    const LeafPlace start = in.Place();
    EntryBits bits(in);
    EntryHead head;
    head.countsStored = bits.ReadBits(1) == 0 && index.header.HasOccurrenceData();
    head.topicStep = FtsReadCoder(bits);
    head.topicCount = uint64_t{bits.Read(index.header.coders.topicCount)} + 1;
    if (bits.Ok()) head.waypoints = index.waypoints.Of(start, head.topicCount);
    return head;
}

// These two are where a search spends its time, so all that they call is inlined.

[[gnu::flatten]] void FtsReadOccurrences(LeafReader& in, const FtsIndex& index,
                                         const EntryHead& head, const LookupScope& scope,
                                         uint16_t termWeight, bool mayStopEarly, HitSet& found) {
    OccurrenceStream stream(in, index, head);
    if (found.topics.empty()) ReserveFor(head.topicCount, scope, found);
    std::optional<TopicCursor> outsideTopics;
    if (scope.outside) outsideTopics.emplace(*scope.outside);
    TopicCursor* const outside = outsideTopics ? &*outsideTopics : nullptr;
    if (!scope.within) {
        while (stream.NextTopic()) TakeTopic(stream, scope, outside, termWeight, found);
        return;
    }
    // Each list in turn leaps to where the other has got.
    TopicCursor within(*scope.within);
    while (const HitTopic* wanted = within.AtOrAfter(int64_t{stream.Topic()} + 1)) {
        if (!stream.SeekTopic(wanted->number)) return;
        if (within.Find(stream.Topic())) {
            TakeTopic(stream, scope, outside, termWeight, found);
        } else {
            stream.SkipOccurrences();
        }
    }
    if (!mayStopEarly) stream.SkipToEnd();
}

[[gnu::flatten]] void FtsSkipOccurrences(LeafReader& in, const FtsIndex& index,
                                         const EntryHead& head) {
    OccurrenceStream(in, index, head).SkipToEnd();
}
