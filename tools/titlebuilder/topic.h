// One topic of a title that is being described.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fcmanage/address.h"
#include "titlebuilder/paragraph.h"

namespace titlebuilder {

// Every object added becomes one record. A region that gets none is missing; a topic that gets none
// at all is given an empty paragraph.
struct Topic {
    // To the scrolling region.
    Topic& Add(Object object);
    Topic& Add(std::string_view text) { return Add(Paragraph(text)); }

    // To the non-scrolling region.
    Topic& Heading(Object object);
    Topic& Heading(std::string_view text) { return Heading(Paragraph(text)); }

    // A further context string that leads to the record added next to the scrolling region.
    Topic& Anchor(std::string_view anchorContext);

    Topic& HeaderValues(int32_t first, int32_t second);

    struct AnchorPoint {
        std::string context;
        size_t bodyIndex;
    };

    std::string title;
    std::string context;
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::vector<Object> heading = {};
    std::vector<Object> body = {};
    std::vector<AnchorPoint> anchors = {};
};

// Where a topic came to lie in the written title.
struct RecordPlace {
    RecordAddress record = kNoAddress;
    TextAddress text = kNoAddress;  // Of its position 0.
};

struct TopicPlace {
    RecordPlace header;  // Its text address is the topic's own.
    std::vector<RecordPlace> heading;
    std::vector<RecordPlace> body;
};

}  // namespace titlebuilder
