// The packed header in front of every object: that of a record, and those nested in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "bytes/bytes.h"

// A stored type may be any byte. The "counted" ones state how many text positions they cover.
enum class ObjectType : uint8_t {
    kText = 1,
    kTopicHeader = 2,
    kPicture = 3,
    kTable = 4,
    kWindow = 5,
    kCountedText = 32,
    kCountedPlain = 33,  // Its size and count are stored unpacked.
    kCountedPicture = 34,
    kCountedTable = 35,
    kCountedWindow = 36,
};

struct ObjectHeader {
    ObjectType type = ObjectType::kText;
    int32_t size = 0;    // Bytes of data after the header; for a topic header, of the whole topic.
    uint16_t count = 0;  // Text positions covered; 0 for the types without a count.

    bool operator==(const ObjectHeader&) const = default;
};

inline constexpr size_t kMaxObjectHeaderSize = 7;

// Leaves `in` at the object's data. Nullopt when the bytes run out or the size is negative.
std::optional<ObjectHeader> UnpackObjectHeader(ByteReader& in);

void PackObjectHeader(const ObjectHeader& header, ByteWriter& out);
