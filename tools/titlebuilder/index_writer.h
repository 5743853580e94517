// Writes full-text indexes, which the engine only reads.
//
//     IndexWriter index;
//     index.AddText(0, "Nurses care for patients.");
//     const Bytes file = index.Build();  // the content of "|TWINDEX"
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bytes/bytes.h"
#include "engine/fts/breakers/breaker.h"
#include "engine/fts/search/index_format.h"

struct IndexOptions {
    uint16_t version = kIndexVersionWithLengths;
    uint8_t contents = kIndexWordNumbers | kIndexOffsets | kIndexLengths;  // may add kIndexFields
    bool weighted = false;
    IndexCoders coders = {.topicCount = {Coder::Kind::kExponential, 1},
                          .occurrenceCount = {Coder::Kind::kExponential, 0},
                          .wordStep = {Coder::Kind::kExponential, 5},
                          .offsetStep = {Coder::Kind::kExponential, 8},
                          .length = {Coder::Kind::kExponential, 3},
                          .lengthRun = {Coder::Kind::kExponential, 1}};
    std::optional<Coder> topicStepCoder;  // none: the shortest for each word
    // At least 2. A low value gives a small index several levels.
    size_t maxEntriesPerNode = kIndexNodeSize;
};

// How a piece of text, or a single word, goes into the index.
struct TextPlace {
    uint32_t offset = 0;     // the text address of its first character
    uint32_t field = 0;      // kept only by an index with fields
    uint16_t weight = 1000;  // of each word; a word's weight in a topic is the sum, up to 65,535
};

// One word of a topic.
struct Posting {
    int32_t topic = 0;
    uint32_t wordNumber = 0;
    uint32_t offset = 0;
    uint16_t weight = 0;
    uint8_t length = 0;
};

// Topics may come in any order, but the words of one topic must come by ascending offset. The
// calls throw std::invalid_argument for what the format, as the options shape it, cannot hold.
class IndexWriter {
public:
    explicit IndexWriter(const IndexOptions& options = {}) : options_(options) {}

    // Adds the words that the slot's breaker finds; an empty slot stands for FBreakWords. Words
    // are numbered on from the topic's last one, and stop words take no number.
    void AddText(int32_t topic, std::string_view text, const TextPlace& place = {},
                 const BreakerSlot& slot = {});

    // Adds the topic's next word, which takes `length` characters of the text.
    void AddWord(int32_t topic, std::string_view key, uint8_t length, const TextPlace& place);

    // The index file. Its count is the number of topics that have words.
    Bytes Build() const;

private:
    IndexOptions options_;
    std::map<std::pair<std::string, uint32_t>, std::vector<Posting>> entries_;  // by key and field
    std::map<int32_t, uint32_t> wordCounts_;                                    // by topic
};
