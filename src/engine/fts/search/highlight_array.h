// The words that a search found in one topic, as the viewer needs them to highlight them.
#pragma once

#include <cstdint>
#include <vector>

struct Highlight {
    uint32_t position = 0;  // a text address
    uint8_t length = 0;     // in characters

    bool operator==(const Highlight&) const = default;
};

struct HighlightArray {
    int32_t topic = 0;
    int32_t hitIndex = 0;            // the topic's place in the hit list
    std::vector<Highlight> entries;  // by ascending position
};
