// One block of a B-tree in memory: its entries as stored, and a table of where each begins, so that
// a block is checked once and then searched by halving.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "bytes/bytes.h"
#include "engine/twfs/btree_format.h"

enum class BtBlockKind { kIndex, kLeaf };

// An entry is a key and a value: in a leaf its record, in an index block the number of the child
// that holds the keys from this one on. While it is being changed a block may be overfull.
class BtBlock {
public:
    explicit BtBlock(BtBlockKind kind) : kind_(kind) {}

    // Nullopt when the entries run past the end of the block.
    static std::optional<BtBlock> Decode(ByteReader in, BtBlockKind kind, const BtFormat& format);

    // The block must fit.
    Bytes Encode(size_t blockSize) const;
    bool Fits(size_t blockSize) const { return StoredSize() <= blockSize; }

    BtBlockKind Kind() const { return kind_; }
    int32_t Count() const { return static_cast<int32_t>(slots_.size()); }

    BtKey Key(int32_t index) const {
        return AsText(entries_).substr(slots_[index].start, slots_[index].keySize);
    }
    ByteSpan Value(int32_t index) const;

    // The bytes of the entries before `index`, which may be Count().
    size_t SizeBefore(int32_t index) const {
        return index < Count() ? slots_[index].start : entries_.size();
    }

    // The child in front of key `index`; for Count(), the last child.
    int16_t Child(int32_t index) const {
        return index == 0 ? firstChild : ByteReader(Value(index - 1)).I16();
    }

    void Insert(int32_t index, BtKey key, ByteSpan value, const BtFormat& format);
    void Erase(int32_t index);

    // Moves the entries from `index` on into a new block, which has no links yet.
    BtBlock SplitOff(int32_t index);

    int16_t previous = kBtNoBlock;  // leaves only
    int16_t next = kBtNoBlock;
    int16_t firstChild = kBtNoBlock;  // index blocks only

private:
    struct Slot {
        uint32_t start;      // in entries_
        uint16_t keySize;    // without a NUL
        uint16_t keyLength;  // as stored
    };

    static Slot MakeSlot(size_t start, BtKey key, const BtFormat& format);
    size_t StoredSize() const;
    void ShiftSlots(int32_t from, ptrdiff_t distance);

    BtBlockKind kind_;
    Bytes entries_;
    std::vector<Slot> slots_;
};
