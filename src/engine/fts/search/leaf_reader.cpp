#include "engine/fts/search/leaf_reader.h"

#include <algorithm>

#include "engine/fts/common/fts_bytes.h"

namespace {

size_t ReadEntryLength(ByteReader& in) {
    const uint8_t first = in.U8();
    return first & kLongEntryLength ? (first - kLongEntryLength) << 8 | in.U8() : first;
}

}  // namespace

LeafReader::LeafReader(FtsIndex& index, const IndexNode& leaf)
    : index_(index),
      leaf_(&leaf),
      leavesLeft_(index.nodeCount),
      endBit_(index.header.LeafDataEnd() * 8) {
    SeekFirstEntry();
}

void LeafReader::Fail(Status status) {
    if (Ok()) status_ = status;
    bit_ = endBit_ = 0;
}

bool LeafReader::NextEntry() {
    if (Ok() && CanSkipEntry()) bit_ = entryEnd_ * 8;
    while (Ok()) {
        ByteReader in(ByteSpan(*leaf_).first(endBit_ / 8));
        in.Seek((bit_ + 7) / 8);
        if (!AtEndOfEntries(in)) return ReadEntryHead(in);
        if (!NextLeaf()) break;
        SeekFirstEntry();
    }
    return false;
}

bool LeafReader::ReadEntryHead(ByteReader& in) {
    word_.Decode(in);
    const size_t lengthStart = in.Position();
    const size_t length = index_.header.HasEntryLengths() ? ReadEntryLength(in) : 0;
    if (index_.header.Has(kIndexFields)) field_ = FtsReadVarint(in);

    bit_ = in.Position() * 8;
    entryEnd_ = length != 0 ? lengthStart + length : 0;
    const bool endFits = entryEnd_ * 8 > bit_ && entryEnd_ * 8 <= endBit_;
    if (!in.Ok() || (CanSkipEntry() && !endFits)) Fail(kFtsInconsistent);
    return Ok();
}

// False after the last leaf, too.
bool LeafReader::NextLeaf() {
    const int32_t next = ByteReader(ByteSpan(*leaf_).subspan(kLeafLinkOffset)).I32();
    if (!Ok() || next == kNoNextLeaf) return false;
    const Status status =
        leavesLeft_-- > 0 ? FtsReadNode(index_, next, index_.current) : kFtsInconsistent;
    if (status != kOk) {
        Fail(status);
        return false;
    }
    leaf_ = &index_.current;
    bit_ = kNodeDataStart * 8;
    word_.Reset();
    return true;
}

void LeafReader::SeekFirstEntry() {
    const size_t offset = ByteReader(*leaf_).U16();
    if (offset < kNodeDataStart || offset > kIndexNodeSize) return Fail(kFtsInconsistent);
    bit_ = std::min(offset * 8, endBit_);
}

uint32_t LeafReader::ReadBitsAcrossLeaves(unsigned count) {
    const auto countHere = static_cast<unsigned>(endBit_ - bit_);
    const uint64_t high = ReadBits(countHere);
    // An entry that states its length ends in the leaf where it began.
    if (CanSkipEntry() || !NextLeaf()) {
        Fail(kFtsInconsistent);
        return 0;
    }
    return static_cast<uint32_t>(high << (count - countHere) | ReadBits(count - countHere));
}

uint32_t LeafReader::ReadLongUnary() {
    for (uint32_t ones = 0; ones < INT32_MAX; ++ones) {
        if (ReadBits(1) == 0) return ones;
    }
    Fail(kFtsInconsistent);
    return 0;
}
