// The topics that a part of a query matches, while a search is under way. Two flat arrays, so that
// combining two sets is one pass over each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/fts/search/hit_list.h"

struct Occurrence {
    static constexpr uint32_t kLastOperand = 1;

    // The order within a topic. Two occurrences that it cannot tell apart are one.
    uint64_t Place() const { return uint64_t{word} << 32 | offset; }

    uint32_t word = 0;  // its number in the topic
    uint32_t offset = 0;
    // In a chain of NEARs, bit n says that the nth operand from the end matched this word.
    uint32_t nearOperands = kLastOperand;
    uint16_t weight = 0;
    uint8_t length = 0;
    bool insidePhrase = false;  // a phrase goes on after it, so it cannot be continued from here
};

using Occurrences = std::span<const Occurrence>;

struct HitSet {
    Occurrences OccurrencesOf(const HitTopic& topic) const {
        return Occurrences(occurrences).subspan(topic.firstOccurrence, topic.occurrenceCount);
    }

    // Makes a topic of the occurrences from `first` on, if there are any.
    void CloseTopic(int32_t number, size_t first) {
        if (first == occurrences.size()) return;
        HitTopic& topic = topics.emplace_back();
        topic.number = number;
        topic.firstOccurrence = static_cast<uint32_t>(first);
        topic.occurrenceCount = static_cast<uint32_t>(occurrences.size() - first);
    }

    void AddTopic(int32_t number, Occurrences found) {
        occurrences.insert(occurrences.end(), found.begin(), found.end());
        CloseTopic(number, occurrences.size() - found.size());
    }

    std::vector<HitTopic> topics;         // by ascending number
    std::vector<Occurrence> occurrences;  // may hold some that no topic refers to
};

// Finds topics of a set that are asked for in ascending order.
class TopicCursor {
public:
    explicit TopicCursor(const HitSet& set) : rest_(set.topics) {}

    // The first topic whose number is not lower; null when there is none.
    const HitTopic* AtOrAfter(int64_t number) {
        // Strides that double, so that a few questions pay little for a long list.
        while (!rest_.empty() && rest_.front().number < number) {
            size_t stride = 1;
            while (stride * 2 <= rest_.size() && rest_[stride * 2 - 1].number < number) stride *= 2;
            rest_ = rest_.subspan(stride);
        }
        return rest_.empty() ? nullptr : &rest_.front();
    }

    // Null when the set lacks it.
    const HitTopic* Find(int32_t number) {
        const HitTopic* topic = AtOrAfter(number);
        return topic && topic->number == number ? topic : nullptr;
    }

private:
    std::span<const HitTopic> rest_;
};
