// The fixed fields at the start of a topic's header record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes/bytes.h"
#include "engine/fcmanage/address.h"

struct TopicHeader {
    int32_t value1 = 0;  // Two values of the author's, handed to the viewer's caller as they are.
    int32_t value2 = 0;
    int32_t number = 0;
    RecordAddress nonScrollRegion = kNoAddress;  // First record of each region, if it exists.
    RecordAddress scrollRegion = kNoAddress;
    RecordAddress end = kNoAddress;  // The next topic's header, or just past the last record.
};

inline constexpr size_t kTopicHeaderSize = 36;

TopicHeader ReadTopicHeader(ByteReader& in);
void WriteTopicHeader(const TopicHeader& header, ByteWriter& out);
