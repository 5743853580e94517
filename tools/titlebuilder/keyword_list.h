// A keyword list of a title that is being described.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "titlebuilder/topic.h"

namespace titlebuilder {

class StoreWriter;

// Its stored value is the number of its topics.
struct Keyword {
    std::string text;
    std::vector<int32_t> topics = {};
};

struct KeywordList {
    std::string name;               // Beginning with "|", the list keeps its topics' addresses.
    std::vector<Keyword> keywords;  // In any order.
    bool indexed = true;            // Gets a full-text index of its keywords' words.
    char keyType = 'i';             // Of its B-tree, which decides the order; 'i' ignores case.
};

void WriteKeywordList(const KeywordList& list, const std::vector<TopicPlace>& places,
                      StoreWriter& store);

}  // namespace titlebuilder
