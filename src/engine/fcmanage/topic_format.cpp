/*
 * Reads and writes the block and record headers as runs of 32-bit integers, in the same field
 * order both ways, and checks record headers as they are read.
 */
#include "engine/fcmanage/topic_format.h"

TopicBlockHeader ReadTopicBlockHeader(ByteReader& in) {
    // Braced initializers are evaluated from left to right, which keeps the reads in stored order.
    return {.previousRecord = in.I32(), .firstRecord = in.I32(), .topicHeader = in.I32()};
}

void WriteTopicBlockHeader(const TopicBlockHeader& header, ByteWriter& out) {
    out.I32(header.previousRecord).I32(header.firstRecord).I32(header.topicHeader);
}

RecordHeader ReadRecordHeader(ByteReader& in, RecordAddress address) {
    const RecordHeader header{.storedSize = in.I32(),
                              .textLength = in.I32(),
                              .previous = in.I32(),
                              .next = in.I32(),
                              .textOffset = in.I32()};
    // Text may start right at `storedSize`, which leaves it no stored bytes. The signed comparison
    // makes a negative offset fail.
    const bool textInside =
        header.textOffset >= int32_t{kRecordHeaderSize} && header.textOffset <= header.storedSize;
    const bool previousOk = header.previous >= kNoAddress && header.previous < address;
    const bool nextOk = header.next == kNoAddress || header.next > address;
    if (!textInside || !previousOk || !nextOk) in.Fail();
    return header;
}

void WriteRecordHeader(const RecordHeader& header, ByteWriter& out) {
    out.I32(header.storedSize).I32(header.textLength);
    out.I32(header.previous).I32(header.next).I32(header.textOffset);
}
