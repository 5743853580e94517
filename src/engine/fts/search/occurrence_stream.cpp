#include "engine/fts/search/occurrence_stream.h"

#include <algorithm>

namespace {

constexpr unsigned kWeightBits = 16;
constexpr uint8_t kPositions = kIndexWordNumbers | kIndexOffsets;

}  // namespace

OccurrenceStream::OccurrenceStream(LeafReader& in, const IndexHeader& header)
    : in_(in), header_(header) {
    const bool onePerTopic = in_.ReadBits(1) != 0;
    countsStored_ = !onePerTopic && header_.HasOccurrenceData();
    topicStep_ = ReadTopicStepCoder();
    topicsLeft_ = uint64_t{in_.Read(header_.coders.topicCount)} + 1;
}

Coder OccurrenceStream::ReadTopicStepCoder() {
    Coder::Kind kind = Coder::Kind::kFixed;
    if (in_.ReadBits(1) == 0) {
        if (in_.ReadBits(1) == 0) return {Coder::Kind::kUnary};
        kind = Coder::Kind::kExponential;
    }
    return {kind, static_cast<uint8_t>(in_.ReadBits(Coder::kStoredParameterBits))};
}

bool OccurrenceStream::NextTopic() {
    if (topicsLeft_ == 0) return false;
    --topicsLeft_;
    topic_ += int64_t{in_.Read(topicStep_)} + 1;
    if (topic_ > INT32_MAX) in_.Fail(kFtsInconsistent);
    if (header_.weighted) weight_ = static_cast<uint16_t>(in_.ReadBits(kWeightBits));
    count_ = countsStored_ ? uint64_t{in_.Read(header_.coders.occurrenceCount)} + 1 : 1;
    return in_.Ok();
}

bool OccurrenceStream::ReadOccurrences(uint16_t weight, size_t limit,
                                       std::vector<Occurrence>& out) {
    const bool hasWords = header_.Has(kIndexWordNumbers);
    const bool hasOffsets = header_.Has(kIndexOffsets);
    // Without positions the occurrences cannot be told apart, and count as one.
    const uint64_t distinct = header_.Has(kPositions) ? count_ : 1;

    int64_t word = hasWords ? -1 : 0;
    int64_t offset = hasOffsets ? -1 : 0;
    for (uint64_t i = 0; i < distinct; ++i) {
        if (hasWords) word += int64_t{in_.Read(header_.coders.wordStep)} + 1;
        if (hasOffsets) offset += int64_t{in_.Read(header_.coders.offsetStep)} + 1;
        const uint8_t length = NextLength();
        if ((word | offset) > UINT32_MAX) in_.Fail(kFtsInconsistent);
        if (!in_.Ok() || i == limit) return false;
        out.push_back({.word = static_cast<uint32_t>(word),
                       .offset = static_cast<uint32_t>(offset),
                       .weight = weight,
                       .length = length});
    }
    SkipLengths(count_ - distinct);
    return in_.Ok();
}

void OccurrenceStream::SkipOccurrences() {
    if (!header_.Has(kPositions)) return SkipLengths(count_);
    for (uint64_t i = 0; i < count_ && in_.Ok(); ++i) {
        if (header_.Has(kIndexWordNumbers)) in_.Read(header_.coders.wordStep);
        if (header_.Has(kIndexOffsets)) in_.Read(header_.coders.offsetStep);
        NextLength();
    }
}

void OccurrenceStream::SkipToEnd() {
    while (NextTopic()) SkipOccurrences();
}

uint8_t OccurrenceStream::NextLength() {
    if (runLeft_ == 0) StartLengthRun();
    --runLeft_;
    return length_;
}

// Run by run, because a damaged count can promise billions of occurrences that take no bits.
void OccurrenceStream::SkipLengths(uint64_t count) {
    while (count > 0 && in_.Ok()) {
        if (runLeft_ == 0) StartLengthRun();
        const uint64_t skipped = std::min(count, runLeft_);
        runLeft_ -= skipped;
        count -= skipped;
    }
}

// A run of 0 lasts to the end of the entry.
void OccurrenceStream::StartLengthRun() {
    runLeft_ = UINT64_MAX;
    if (!header_.Has(kIndexLengths)) return;
    if (const uint32_t run = in_.Read(header_.coders.lengthRun)) runLeft_ = run;
    length_ = static_cast<uint8_t>(std::min<uint32_t>(in_.Read(header_.coders.length), UINT8_MAX));
}
