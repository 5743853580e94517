/*
 * Converts a block between its stored bytes and an editable form, which is one run of entry bytes
 * and a table of slots saying where each entry starts. Decode builds both from a block, Encode
 * writes them back padded to the full block size, and Insert, Erase and SplitOff change them
 * together. Slot starts count from the first entry, not from the start of the block, and must rise
 * without gaps, because an entry's end is taken from the start of the next. Nothing here limits
 * the size, so callers test Fits before they encode.
 */
#include "engine/twfs/btree_block.h"

namespace {

constexpr size_t kLeafHeaderSize = 8;   // free bytes, count, previous leaf, next leaf
constexpr size_t kIndexHeaderSize = 6;  // free bytes, count, first child

}  // namespace

std::optional<BtBlock> BtBlock::Decode(ByteReader in, BtBlockKind kind, const BtFormat& format) {
    BtBlock block(kind);
    in.U16();  // the free bytes follow from the entries
    const size_t count = in.U16();
    if (kind == BtBlockKind::kLeaf) {
        block.previous = in.I16();
        block.next = in.I16();
    } else {
        block.firstChild = in.I16();
    }
    // Stops a damaged count, which can be as high as 65,535, before it drives the reservation and
    // the loop. A leaf of 1024 bytes has 1016 left here.
    if (!in.Ok() || count > in.Remaining()) return std::nullopt;

    // A second reader counts from the first entry, which makes its positions the slot starts,
    // while `in` stays put until the used length is known.
    ByteReader entries(in.Rest());
    block.slots_.reserve(count);
    while (block.slots_.size() < count) {
        const size_t start = entries.Position();
        block.slots_.push_back(MakeSlot(start, format.ReadKey(entries), format));
        if (kind == BtBlockKind::kLeaf) {
            format.SkipRecord(entries);
        } else {
            entries.I16();
        }
    }
    if (!entries.Ok()) return std::nullopt;
    // The unused tail is left out, so the size of entries_ is exactly what the entries take.
    const ByteSpan used = in.Take(entries.Position());
    block.entries_.assign(used.begin(), used.end());
    return block;
}

Bytes BtBlock::Encode(size_t blockSize) const {
    // The subtraction is unsigned and would wrap for an overfull block. With 100 bytes of entries,
    // a leaf of 1024 has 1024 - 108 = 916 free.
    const size_t freeBytes = blockSize - StoredSize();
    ByteWriter out;
    out.U16(freeBytes).U16(Count());
    if (kind_ == BtBlockKind::kLeaf) {
        out.I16(previous).I16(next);
    } else {
        out.I16(firstChild);
    }
    return out.Append(entries_).Zeros(freeBytes).Release();
}

ByteSpan BtBlock::Value(int32_t index) const {
    // Cuts at the end of the entry, then skips its key. An entry at 10 with a stored key of 4 and
    // a successor at 20 has its value in bytes 14 to 19.
    return ByteSpan(entries_)
        .first(SizeBefore(index + 1))
        .subspan(slots_[index].start + slots_[index].keyLength);
}

void BtBlock::Insert(int32_t index, BtKey key, ByteSpan value, const BtFormat& format) {
    const Slot slot = MakeSlot(SizeBefore(index), key, format);
    const Bytes entry =
        ByteWriter().Text(key).Zeros(slot.keyLength - slot.keySize).Append(value).Release();
    entries_.insert(entries_.begin() + slot.start, entry.begin(), entry.end());
    // Later slots move before the new one is added, so that it is not shifted itself. With starts
    // 0 and 10, a 6-byte entry put at index 1 gets 10 and the old one moves to 16.
    ShiftSlots(index, std::ssize(entry));
    slots_.insert(slots_.begin() + index, slot);
}

void BtBlock::Erase(int32_t index) {
    const auto first = entries_.begin() + SizeBefore(index);
    const auto last = entries_.begin() + SizeBefore(index + 1);
    // The distance is negative and moves the later slots down. Both ends were worked out
    // beforehand, as SizeBefore reads the slots and entries changed here.
    ShiftSlots(index + 1, first - last);
    entries_.erase(first, last);
    slots_.erase(slots_.begin() + index);
}

BtBlock BtBlock::SplitOff(int32_t index) {
    const ptrdiff_t kept = SizeBefore(index);
    BtBlock rest(kind_);
    rest.entries_.assign(entries_.begin() + kept, entries_.end());
    rest.slots_.assign(slots_.begin() + index, slots_.end());
    // Makes the starts relative to the new block. Splitting starts 0, 10 and 25 at index 1 keeps
    // 10 bytes here and gives the new block 0 and 15.
    rest.ShiftSlots(0, -kept);
    entries_.resize(kept);
    slots_.resize(index);
    return rest;
}

BtBlock::Slot BtBlock::MakeSlot(size_t start, BtKey key, const BtFormat& format) {
    return {.start = static_cast<uint32_t>(start),
            .keySize = static_cast<uint16_t>(key.size()),
            .keyLength = static_cast<uint16_t>(format.KeyLength(key))};
}

size_t BtBlock::StoredSize() const {
    return (kind_ == BtBlockKind::kLeaf ? kLeafHeaderSize : kIndexHeaderSize) + entries_.size();
}

void BtBlock::ShiftSlots(int32_t from, ptrdiff_t distance) {
    for (int32_t i = from; i < Count(); ++i) slots_[i].start += distance;
}
