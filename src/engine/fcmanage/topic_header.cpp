/*
 * Reads and writes the six 32-bit fields of a topic header and the reserved bytes after them.
 */
#include "engine/fcmanage/topic_header.h"

namespace {

constexpr size_t kReservedBytes = 12;

}  // namespace

TopicHeader ReadTopicHeader(ByteReader& in) {
    const TopicHeader header{.value1 = in.I32(),
                             .value2 = in.I32(),
                             .number = in.I32(),
                             .nonScrollRegion = in.I32(),
                             .scrollRegion = in.I32(),
                             .end = in.I32()};
    // The six fields take 24 bytes; skipping 12 more moves the reader on by 36 in all, which is
    // kTopicHeaderSize.
    in.Skip(kReservedBytes);
    return header;
}

void WriteTopicHeader(const TopicHeader& header, ByteWriter& out) {
    out.I32(header.value1).I32(header.value2).I32(header.number);
    out.I32(header.nonScrollRegion).I32(header.scrollRegion).I32(header.end);
    out.Zeros(kReservedBytes);
}
