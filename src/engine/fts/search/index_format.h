// The stored form of a full-text index: a B-tree of words whose leaves hold bit-packed lists of
// topics and occurrences. See docs/formats.md.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes/bytes.h"

inline constexpr size_t kIndexHeaderSize = 56;
inline constexpr size_t kIndexFirstNodeOffset = 2048;
inline constexpr size_t kIndexNodeSize = 4096;
inline constexpr size_t kNodeDataStart = 2;  // after the offset of the node's first entry
inline constexpr size_t kLeafLinkOffset = kIndexNodeSize - 4;
inline constexpr int32_t kNoNextLeaf = -1;
inline constexpr uint8_t kEndOfEntries = 0xFF;

// Leaf entries of this version state their length, so that they can be skipped unread.
inline constexpr uint16_t kIndexVersionWithLengths = 8;
inline constexpr uint16_t kOldestIndexVersion = 7;
inline constexpr uint8_t kLongEntryLength = 0x80;  // marks the first of two length bytes

// A word's first byte: this mark, three bits of shared prefix and four of suffix length.
inline constexpr uint8_t kPackedWordLengths = 0x80;
inline constexpr int kPackedPrefixShift = 4;
inline constexpr size_t kMaxPackedPrefix = 7;
inline constexpr size_t kMaxPackedSuffix = 15;
inline constexpr size_t kMaxStoredWord = 255;

// What the entries hold, in IndexHeader::contents.
inline constexpr uint8_t kIndexFields = 0x01;
inline constexpr uint8_t kIndexWordNumbers = 0x04;
inline constexpr uint8_t kIndexOffsets = 0x08;
inline constexpr uint8_t kIndexLengths = 0x10;

// A way of writing numbers as bits.
struct Coder {
    enum class Kind : uint8_t {
        kUnary = 0,        // as many 1 bits as the value, then a 0
        kFixed = 1,        // parameter + 1 bits
        kExponential = 2,  // the magnitude above 2^parameter in unary, then the remaining bits
    };
    static constexpr int kStoredParameterBits = 5;  // where an entry names its own coder

    Kind kind = Kind::kUnary;
    uint8_t parameter = 0;
};

struct IndexCoders {
    Coder topicCount;
    Coder occurrenceCount;
    Coder wordStep;
    Coder offsetStep;
    Coder length;
    Coder lengthRun;
};

struct IndexHeader {
    bool Has(uint8_t content) const { return (contents & content) != 0; }
    bool HasOccurrenceData() const {
        return Has(kIndexWordNumbers | kIndexOffsets | kIndexLengths);
    }
    bool HasEntryLengths() const { return version >= kIndexVersionWithLengths; }
    // A leaf that is the root has no trailer, for it has no leaf after it.
    bool RootIsLeaf() const { return levels == 1; }
    size_t LeafDataEnd() const { return kIndexNodeSize - (HasEntryLengths() ? 12 : 8); }

    uint16_t version = 0;
    uint32_t count = 0;  // handed to callers with every result
    uint8_t contents = 0;
    bool weighted = false;
    int32_t root = 0;
    int16_t levels = 0;
    IndexCoders coders;
};
