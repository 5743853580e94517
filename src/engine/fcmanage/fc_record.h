// One record of a topic (an "FC") in memory: joined across blocks, its phrases expanded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "bytes/bytes.h"
#include "engine/fcmanage/address.h"

struct FcRecord {
    RecordAddress previous = kNoAddress;
    RecordAddress address = kNoAddress;
    RecordAddress next = kNoAddress;
    int32_t storedSize = 0;  // Bytes that the record takes in the topic file, header included.
    int32_t charOffset = 0;  // Of its first character, within the text of its block.
    bool mapped = false;     // Its text has been put through the fonts' character maps.

    // The record's object (packed header, then data) followed by its text. The object header is
    // known to decode and `textOffset` to lie within `bytes`; all else is as the file has it.
    Bytes bytes;
    size_t textOffset = 0;

    ByteSpan Object() const { return ByteSpan(bytes).first(textOffset); }
    ByteSpan Text() const { return ByteSpan(bytes).subspan(textOffset); }
};

using FcRecordPtr = std::unique_ptr<FcRecord>;
