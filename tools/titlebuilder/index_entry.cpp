/*
 * Packs the postings of one index entry into bits. EntryEncoder splits them by topic, chooses a
 * coder for the steps between topics and passes its numbers to BitWriter, which applies the coder
 * named for each. Topics, word numbers and offsets go through Steps first and are stored as gaps.
 * Only the topic step coder is described in the bits themselves, so a reader must know the other
 * coders and the options.
 */
#include "titlebuilder/index_entry.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace {

using Postings = std::span<const Posting>;

constexpr int kWeightBits = 16;
// Serves both as a price that makes a coder lose in ShortestCoder and as the limit at which Write
// refuses a value.
constexpr uint64_t kCannotCode = UINT32_MAX;

// The exponential coder's unary part.
int Magnitude(uint32_t value, int parameter) {
    return std::max(static_cast<int>(std::bit_width(value)) - parameter, 0);
}

// The number of bits that follow it.
int RemainingBits(uint32_t value, int parameter) {
    // From magnitude 2 on, the unary part already gives away the value's top bit, which is left
    // out. With parameter 2, 13 (binary 1101) has magnitude 2 and is written as 110 and then 101,
    // six bits in all.
    return parameter + std::max(Magnitude(value, parameter) - 1, 0);
}

uint64_t CodedBits(Coder coder, uint32_t value) {
    const int parameter = coder.parameter;
    switch (coder.kind) {
        case Coder::Kind::kUnary: return uint64_t{value} + 1;
        case Coder::Kind::kFixed:
            // A fixed coder writes parameter + 1 bits, so with parameter 3 it takes values up to
            // 15.
            return Magnitude(value, parameter) <= 1 ? parameter + 1 : kCannotCode;
        case Coder::Kind::kExponential: break;
    }
    return Magnitude(value, parameter) + 1 + RemainingBits(value, parameter);
}

class BitWriter {
public:
    void Bit(bool set) {
        // A new byte starts as zero and is filled from its highest bit down, so unused bits at the
        // end of an entry are 0.
        if (count_ % 8 == 0) bytes_.push_back(0);
        bytes_.back() |= set << (7 - count_++ % 8);
    }

    // The low `count` bits of the value, highest first.
    void Bits(uint64_t value, int count) {
        while (count-- > 0) Bit(value >> count & 1);
    }

    void Unary(uint32_t value) {
        while (value-- > 0) Bit(true);
        Bit(false);
    }

    void Write(Coder coder, uint32_t value) {
        // Checked before the first bit is written, so a refused value leaves the output as it was.
        if (CodedBits(coder, value) >= kCannotCode)
            throw std::invalid_argument("value too big for its coder");
        switch (coder.kind) {
            case Coder::Kind::kUnary: return Unary(value);
            case Coder::Kind::kFixed: return Bits(value, coder.parameter + 1);
            case Coder::Kind::kExponential: break;
        }
        Unary(Magnitude(value, coder.parameter));
        Bits(value, RemainingBits(value, coder.parameter));
    }

    Bytes Release() { return std::move(bytes_); }

private:
    Bytes bytes_;
    size_t count_ = 0;
};

// Turns ascending numbers into the steps that are stored for them.
class Steps {
public:
    uint32_t To(int64_t number) {
        if (number <= last_) throw std::invalid_argument("topics and offsets must ascend from 0");
        // Subtracting 1 uses the fact that numbers never repeat: 0, 3, 4 are stored as 0, 2, 0.
        // Starting from -1 lets the first number be stored as itself.
        return static_cast<uint32_t>(number - std::exchange(last_, number) - 1);
    }

private:
    int64_t last_ = -1;
};

std::vector<Postings> SplitByTopic(Postings postings) {
    std::vector<Postings> topics;
    while (!postings.empty()) {
        // Only neighbours are compared, so postings of a topic must stand together. The parts are
        // views into the caller's postings, not copies.
        size_t count = 1;
        while (count < postings.size() && postings[count].topic == postings[0].topic) ++count;
        topics.push_back(postings.first(count));
        postings = postings.subspan(count);
    }
    return topics;
}

// Compares the total cost of unary, of the narrowest fixed coder that holds the largest value, and
// of exponential coders with each smaller parameter. On a tie the earliest in the list wins. The
// values must not be empty.
Coder ShortestCoder(const std::vector<uint32_t>& values) {
    const auto cost = [&](Coder coder) {
        // Unary needs no parameter in the entry, which gives it an advantage with few or small
        // values.
        uint64_t bits = coder.kind == Coder::Kind::kUnary ? 0 : Coder::kStoredParameterBits;
        for (const uint32_t value : values) bits += CodedBits(coder, value);
        return bits;
    };
    // The 1 keeps the width at 1 or more when all values are 0, so that the fixed parameter below
    // cannot fall under 0.
    const auto widest =
        static_cast<uint8_t>(std::bit_width(*std::max_element(values.begin(), values.end()) | 1u));
    std::vector<Coder> coders = {{Coder::Kind::kUnary},
                                 {Coder::Kind::kFixed, static_cast<uint8_t>(widest - 1)}};
    for (uint8_t parameter = 0; parameter < widest; ++parameter)
        coders.push_back({Coder::Kind::kExponential, parameter});
    return *std::min_element(coders.begin(), coders.end(),
                             [&](Coder a, Coder b) { return cost(a) < cost(b); });
}

class EntryEncoder {
public:
    EntryEncoder(Postings postings, const IndexOptions& options)
        : options_(options), coders_(options.coders), unwritten_(postings) {}

    Bytes Encode() {
        const std::vector<Postings> topics = SplitByTopic(unwritten_);
        std::vector<uint32_t> topicSteps;
        Steps steps;
        for (const Postings topic : topics) topicSteps.push_back(steps.To(topic[0].topic));
        const Coder stepCoder =
            options_.topicStepCoder ? *options_.topicStepCoder : ShortestCoder(topicSteps);
        // When this holds, the counts are left out for the whole entry, as each would be 1.
        const bool onePerTopic = topics.size() == unwritten_.size();

        out_.Bit(onePerTopic);
        WriteCoder(stepCoder);
        // Stored less 1, since there is at least one topic: a single topic is written as 0.
        out_.Write(coders_.topicCount, topics.size() - 1);
        for (size_t i = 0; i < topics.size(); ++i) {
            out_.Write(stepCoder, topicSteps[i]);
            if (options_.weighted) WriteWeight(topics[i]);
            if (!onePerTopic && Has(kIndexWordNumbers | kIndexOffsets | kIndexLengths))
                out_.Write(coders_.occurrenceCount, topics[i].size() - 1);
            WriteOccurrences(topics[i]);
        }
        return out_.Release();
    }

private:
    bool Has(uint8_t content) const { return (options_.contents & content) != 0; }

    void WriteCoder(Coder coder) {
        // Gives the prefixes 1 for fixed, 00 for unary and 01 for exponential; the parameter
        // follows except after unary.
        out_.Bit(coder.kind == Coder::Kind::kFixed);
        if (coder.kind != Coder::Kind::kFixed) out_.Bit(coder.kind == Coder::Kind::kExponential);
        if (coder.kind != Coder::Kind::kUnary)
            out_.Bits(coder.parameter, Coder::kStoredParameterBits);
    }

    void WriteWeight(Postings topic) {
        uint64_t sum = 0;
        for (const Posting& posting : topic) sum += posting.weight;
        // Summed in 64 bits and then capped, so 40000 and 30000 give 65535 instead of wrapping
        // round.
        out_.Bits(std::min<uint64_t>(sum, UINT16_MAX), kWeightBits);
    }

    void WriteOccurrences(Postings topic) {
        // New for each topic, so word numbers and offsets count from the topic's start again.
        Steps words;
        Steps offsets;
        for (const Posting& posting : topic) {
            if (Has(kIndexWordNumbers)) out_.Write(coders_.wordStep, words.To(posting.wordNumber));
            if (Has(kIndexOffsets)) out_.Write(coders_.offsetStep, offsets.To(posting.offset));
            if (Has(kIndexLengths)) WriteLength();
            // Keeps the current posting at the front of unwritten_, where WriteLength looks for
            // it.
            unwritten_ = unwritten_.subspan(1);
        }
    }

    // The entry's last run is written as 0, which lasts to the end.
    void WriteLength() {
        // Runs are counted over all postings left, so they may cross into later topics. Lengths 5,
        // 5, 7, 7, 7 are written as run 2 with length 5, then run 0 with length 7; the other
        // postings write nothing.
        if (runLeft_ == 0) {
            const uint8_t length = unwritten_[0].length;
            while (runLeft_ < unwritten_.size() && unwritten_[runLeft_].length == length)
                ++runLeft_;
            out_.Write(coders_.lengthRun, runLeft_ == unwritten_.size() ? 0 : runLeft_);
            out_.Write(coders_.length, length);
        }
        --runLeft_;
    }

    const IndexOptions& options_;
    const IndexCoders& coders_;
    Postings unwritten_;
    size_t runLeft_ = 0;
    BitWriter out_;
};

}  // namespace

Bytes EncodeOccurrences(std::span<const Posting> postings, const IndexOptions& options) {
    return EntryEncoder(postings, options).Encode();
}
