// Reads along the chain of an index's leaves: entry by entry, and within an entry bit by bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/fts/search/index_file.h"

// How reading an index ends: with a status, which may be any code that the host's abort callback
// gives, or at the limit of occurrences, which is none of them. A search reports the limit as 2008,
// as it does a stop by the host, but only the limit may send a chain to be read again in another
// order: a stop by the host ends the whole search at once.
using LookupStatus = int32_t;
inline constexpr LookupStatus kFtsOccurrenceLimit = INT16_MAX + 1;

struct LeafPosition {
    const IndexNode* leaf;
    size_t bit;
    size_t endBit;  // of the leaf's data; 0 after a failure
};

// As with ByteReader, a failure is for good: all later reads give zeros.
class LeafReader {
public:
    // `leaf` is node `number`. Further leaves are read into `buffer`, which may be the same.
    LeafReader(const FtsIndex& index, uint32_t number, const IndexNode& leaf, IndexNode& buffer);

    bool Ok() const { return status_ == kOk; }
    LookupStatus GetStatus() const { return status_; }
    void Fail(LookupStatus status);

    // Moves to the next entry's bits; false after the last entry or a failure. The bits of the
    // entry before must have been read to their end, unless CanSkipEntry().
    bool NextEntry();
    bool CanSkipEntry() const { return entryEnd_ != 0; }
    std::string_view Word() const { return {word_.data(), wordLength_}; }
    uint32_t Field() const { return field_; }

    // Decodes one number, however long, and wherever it ends. EntryBits is faster.
    uint32_t Read(Coder coder);

    LeafPosition Position() const { return {leaf_, bit_, endBit_}; }

    // Within the current leaf's data.
    void AdvanceTo(size_t bit) { bit_ = bit; }

    LeafPlace Place() const { return {leafNumber_, static_cast<uint16_t>(bit_)}; }

    // To a place further on in the current entry.
    void JumpTo(LeafPlace place);

private:
    bool FtsReadBit();
    uint32_t FtsReadBits(uint32_t count);
    uint32_t FtsDecodeUnary();
    uint32_t FtsDecodeFixed(uint8_t parameter) { return FtsReadBits(parameter + 1); }
    uint32_t FtsDecodeParam(uint8_t parameter);  // the exponential coder
    bool ReadEntryHead(ByteReader& in);
    bool NextLeaf();
    bool LoadLeaf(uint32_t number);
    void SeekFirstEntry();

    const FtsIndex& index_;
    IndexNode& buffer_;
    const IndexNode* leaf_;
    uint32_t leafNumber_;
    uint32_t leavesLeft_;  // a chain longer than the file is a cycle
    const bool onlyLeaf_;  // the root: its data fills the node, and it links to no other leaf
    size_t bit_ = 0;       // never beyond endBit_
    size_t endBit_;
    size_t entryEnd_ = 0;  // in bytes; 0 when the entry does not say
    std::array<char, kMaxStoredWord> word_;
    size_t wordLength_ = 0;
    uint32_t field_ = 0;
    LookupStatus status_ = kOk;
};
