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

    // Makes a topic of the occurrences added since the last topic, if there are any.
    void CloseTopic(int32_t number) {
        const uint32_t first =
            topics.empty() ? 0 : topics.back().firstOccurrence + topics.back().occurrenceCount;
        const auto count = static_cast<uint32_t>(occurrences.size() - first);
        if (count > 0)
            topics.push_back(
                {.number = number, .occurrenceCount = count, .firstOccurrence = first});
    }

    void AddTopic(int32_t number, Occurrences found) {
        occurrences.insert(occurrences.end(), found.begin(), found.end());
        CloseTopic(number);
    }

    std::vector<HitTopic> topics;  // by ascending number
    std::vector<Occurrence> occurrences;
    uint32_t phraseLength = 1;  // in words, of the longest phrase that the occurrences make up
};
