// The stored layout of "|TOPIC": a chain of records, cut into blocks that each have a header.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes/bytes.h"
#include "engine/fcmanage/address.h"

inline constexpr char kTopicFileName[] = "|TOPIC";

inline constexpr size_t kTopicBlockSize = 4096;
inline constexpr size_t kTopicBlockHeaderSize = 12;
inline constexpr size_t kMaxExpandedBlockData = 16384;
inline constexpr size_t kRecordHeaderSize = 20;

// Never compressed.
struct TopicBlockHeader {
    RecordAddress previousRecord = kNoAddress;  // The last one that began in an earlier block.
    RecordAddress firstRecord = kNoAddress;     // In an earlier block when none begins in this one.
    RecordAddress topicHeader = kNoAddress;     // Of the topic that is open as the block begins.
};

// Lies wholly inside one block; the rest of the record may run on into the following ones.
struct RecordHeader {
    // Whether the text is stored with phrase tokens.
    bool TextIsCompressed() const { return storedSize - textOffset < textLength; }

    int32_t storedSize = 0;  // This header included.
    int32_t textLength = 0;  // Once expanded.
    RecordAddress previous = kNoAddress;
    RecordAddress next = kNoAddress;
    int32_t textOffset = 0;  // From the start of the record.
};

TopicBlockHeader ReadTopicBlockHeader(ByteReader& in);
void WriteTopicBlockHeader(const TopicBlockHeader& header, ByteWriter& out);

// Fails `in` unless the text lies within the record and both links lead away from `address`, so
// that every walk along the chain ends.
RecordHeader ReadRecordHeader(ByteReader& in, RecordAddress address);
void WriteRecordHeader(const RecordHeader& header, ByteWriter& out);
