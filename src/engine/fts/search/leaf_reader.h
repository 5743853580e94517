// Reads along the chain of an index's leaves: entry by entry, and within an entry bit by bit.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/fts/search/index_file.h"

// As with ByteReader, a failure is for good: all later reads give zeros.
class LeafReader {
public:
    // `leaf` is the index's root or its current node. The reader takes over the latter.
    LeafReader(FtsIndex& index, const IndexNode& leaf);

    bool Ok() const { return status_ == kOk; }
    Status GetStatus() const { return status_; }
    void Fail(Status status);

    // Moves to the next entry's bits; false after the last entry or a failure. The bits of the
    // entry before must have been read to their end, unless CanSkipEntry().
    bool NextEntry();
    bool CanSkipEntry() const { return entryEnd_ != 0; }
    std::string_view Word() const { return word_.Text(); }
    uint32_t Field() const { return field_; }

    // The next `count` bits, at most 32, highest first.
    uint32_t ReadBits(unsigned count) {
        if (bit_ + count > endBit_) return ReadBitsAcrossLeaves(count);
        const uint64_t value = Peek() >> 1 >> (63 - count);
        bit_ += count;
        return static_cast<uint32_t>(value);
    }

    uint32_t ReadUnary() {
        const unsigned ones = std::countl_one(Peek());
        if (ones >= kPeekedBits || bit_ + ones >= endBit_) return ReadLongUnary();
        bit_ += ones + 1;
        return ones;
    }

    uint32_t Read(Coder coder) {
        if (coder.kind == Coder::Kind::kExponential) {
            const uint32_t magnitude = ReadUnary();
            const uint32_t leadingOne = magnitude != 0;
            const uint32_t count = coder.parameter + magnitude - leadingOne;
            if (count < 32) return leadingOne << count | ReadBits(count);
        } else if (coder.kind == Coder::Kind::kFixed) {
            if (coder.parameter < 32) return ReadBits(coder.parameter + 1u);
        } else if (coder.kind == Coder::Kind::kUnary) {
            return ReadUnary();
        }
        Fail(kFtsInconsistent);
        return 0;
    }

private:
    static constexpr unsigned kPeekedBits = 57;

    // The next bits, from the top of the result. A leaf's data ends at least eight bytes before
    // the leaf does, so the load stays inside it.
    uint64_t Peek() const {
        static_assert(std::endian::native == std::endian::little);
        uint64_t bytes;
        std::memcpy(&bytes, leaf_->data() + bit_ / 8, sizeof bytes);
        return __builtin_bswap64(bytes) << bit_ % 8;
    }

    uint32_t ReadBitsAcrossLeaves(unsigned count);
    uint32_t ReadLongUnary();
    bool ReadEntryHead(ByteReader& in);
    bool NextLeaf();
    void SeekFirstEntry();

    FtsIndex& index_;
    const IndexNode* leaf_;
    uint32_t leavesLeft_;  // a chain longer than the file is a cycle
    size_t bit_ = 0;       // never beyond endBit_
    size_t endBit_;
    size_t entryEnd_ = 0;  // in bytes; 0 when the entry does not say
    FrontCodedWord word_;
    uint32_t field_ = 0;
    Status status_ = kOk;
};
