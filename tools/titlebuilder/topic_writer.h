// Turns topics into the content of "|TOPIC".
#pragma once

#include <deque>
#include <vector>

#include "bytes/bytes.h"
#include "engine/compress/phrase_table.h"
#include "titlebuilder/topic.h"

namespace titlebuilder {

struct EncodedTopics {
    Bytes file;
    std::vector<TopicPlace> places;
};

// `phrases` may be null.
EncodedTopics EncodeTopics(const std::deque<Topic>& topics, bool lz, const PhraseTable* phrases);

// The words of the topics that save most when they become phrases.
PhraseTable ChoosePhrases(const std::deque<Topic>& topics);

}  // namespace titlebuilder
