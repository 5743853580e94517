/*
 * Finds one entry after another in a chain of leaves and decodes the numbers of each bit by bit.
 * The constructor goes to the first entry of its leaf, NextEntry reads an entry's head, and Read
 * decodes the numbers behind it, passing into the next leaf through NextLeaf and LoadLeaf when the
 * data runs out. bit_ and endBit_ carry the place from call to call; Fail sets both to 0, so later
 * bit reads find no data and give 0.
 */
#include "engine/fts/search/leaf_reader.h"

#include <algorithm>

#include "engine/fts/common/fts_bytes.h"

namespace {

constexpr uint32_t kValueBits = 32;

// A first byte with kLongEntryLength set holds the high part of a two-byte length:
// kLongEntryLength + 2, then 5, gives 2 * 256 + 5 = 517.
size_t ReadEntryLength(ByteReader& in) {
    const uint8_t first = in.U8();
    return first & kLongEntryLength ? (first - kLongEntryLength) << 8 | in.U8() : first;
}

}  // namespace

LeafReader::LeafReader(const FtsIndex& index, uint32_t number, const IndexNode& leaf,
                       IndexNode& buffer)
    : index_(index),
      buffer_(buffer),
      leaf_(&leaf),
      leafNumber_(number),
      leavesLeft_(index.nodeCount),
      onlyLeaf_(index.header.RootIsLeaf()),
      endBit_((onlyLeaf_ ? kIndexNodeSize : index.header.LeafDataEnd()) * 8) {
    SeekFirstEntry();
}

void LeafReader::Fail(LookupStatus status) {
    if (Ok()) status_ = status;
    bit_ = endBit_ = 0;
}

bool LeafReader::NextEntry() {
    if (Ok() && CanSkipEntry()) bit_ = entryEnd_ * 8;
    while (Ok()) {
        ByteReader in(ByteSpan(*leaf_).first(endBit_ / 8));
        // Entries start on whole bytes, so the rest of a byte begun is passed over: bit 17 leads
        // to byte 3.
        in.Seek((bit_ + 7) / 8);
        if (!AtEndOfEntries(in)) return ReadEntryHead(in);
        if (!NextLeaf()) break;
        SeekFirstEntry();
    }
    return false;
}

bool LeafReader::ReadEntryHead(ByteReader& in) {
    const auto [shared, suffix] = FtsDecodeWord(in, wordLength_);
    std::copy(suffix.begin(), suffix.end(), word_.begin() + shared);
    const size_t lengthStart = in.Position();
    const size_t length = index_.header.HasEntryLengths() ? ReadEntryLength(in) : 0;
    if (index_.header.Has(kIndexFields)) field_ = FtsReadVarint(in);

    bit_ = in.Position() * 8;
    // The length counts from its own first byte, not from the bits that follow the head.
    entryEnd_ = length != 0 ? lengthStart + length : 0;
    const bool endFits = entryEnd_ * 8 > bit_ && entryEnd_ * 8 <= endBit_;
    if (!in.Ok() || (CanSkipEntry() && !endFits)) Fail(kFtsInconsistent);
    return Ok();
}

// False after the last leaf, too.
bool LeafReader::NextLeaf() {
    if (onlyLeaf_) return false;
    const int32_t next = ByteReader(ByteSpan(*leaf_).subspan(kLeafLinkOffset)).I32();
    return Ok() && next != kNoNextLeaf && LoadLeaf(next);
}

bool LeafReader::LoadLeaf(uint32_t number) {
    const Status status =
        leavesLeft_-- > 0 && !onlyLeaf_ ? FtsNextNode(index_, number, buffer_) : kFtsInconsistent;
    if (status != kOk) {
        Fail(status);
        return false;
    }
    leaf_ = &buffer_;
    leafNumber_ = number;
    bit_ = kNodeDataStart * 8;
    // Words share no prefix across leaves. Word() is therefore empty once an entry's bits have run
    // on into another leaf.
    wordLength_ = 0;
    return true;
}

void LeafReader::JumpTo(LeafPlace place) {
    if (Ok() && (place.leaf == leafNumber_ || LoadLeaf(place.leaf))) bit_ = place.bit;
}

void LeafReader::SeekFirstEntry() {
    const size_t offset = ByteReader(*leaf_).U16();
    if (offset < kNodeDataStart || offset > kIndexNodeSize) return Fail(kFtsInconsistent);
    bit_ = std::min(offset * 8, endBit_);
}

uint32_t LeafReader::Read(Coder coder) {
    switch (coder.kind) {
        case Coder::Kind::kUnary: return FtsDecodeUnary();
        case Coder::Kind::kFixed: return FtsDecodeFixed(coder.parameter);
        case Coder::Kind::kExponential: return FtsDecodeParam(coder.parameter);
    }
    Fail(kFtsInconsistent);
    return 0;
}

// The unary magnitude picks a range, and the bits after it the place in that range. With parameter
// 2, magnitude 0 covers 0 to 3, magnitude 1 covers 4 to 7, and magnitude 3 reads 2 + 3 - 1 = 4
// bits for 16 to 31.
uint32_t LeafReader::FtsDecodeParam(uint8_t parameter) {
    const uint32_t magnitude = FtsDecodeUnary();
    const uint32_t leadingOne = magnitude != 0;
    const uint32_t count = parameter + magnitude - leadingOne;
    if (count < kValueBits) return leadingOne << count | FtsReadBits(count);
    Fail(kFtsInconsistent);
    return 0;
}

bool LeafReader::FtsReadBit() {
    // An entry that states its length ends in the leaf where it began.
    if (bit_ == endBit_ && (CanSkipEntry() || !NextLeaf())) {
        Fail(kFtsInconsistent);
        return false;
    }
    const size_t bit = bit_++;
    return ((*leaf_)[bit / 8] >> (7 - bit % 8) & 1) != 0;
}

uint32_t LeafReader::FtsReadBits(uint32_t count) {
    if (count > kValueBits) Fail(kFtsInconsistent);
    uint32_t value = 0;
    while (count-- > 0) value = value << 1 | FtsReadBit();
    return value;
}

uint32_t LeafReader::FtsDecodeUnary() {
    uint32_t ones = 0;
    while (FtsReadBit()) {
        if (++ones == INT32_MAX) Fail(kFtsInconsistent);
    }
    return ones;
}
