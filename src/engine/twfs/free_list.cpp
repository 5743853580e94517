#include "engine/twfs/free_list.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "engine/twfs/store_state.h"

namespace {

constexpr int32_t kAlignment = 2048;
constexpr int32_t kFreeHeaderSize = 8;  // its size, then the next free block's offset

// Held room never overlaps, so only the last that starts before the end of `block` can overlap it.
bool OverlapsHeld(const FileSys& store, Extent block) {
    const auto after =
        store.held.lower_bound(static_cast<int32_t>(std::min<int64_t>(block.End(), INT32_MAX)));
    return after != store.held.begin() && std::prev(after)->second > block.offset;
}

// A checked copy of the list on disk, with the two writes that change it.
class FreeList {
public:
    explicit FreeList(FileSys& store) : store_(store) {}

    // Reads the list as far as it can be trusted. A crash or a torn sector can leave a link that
    // leads nowhere sound, so the list ends before a block that lies outside the used size, starts
    // before the end of the one before it (which also ends a loop), or overlaps a held block. The
    // room of the rest is lost until the store is rebuilt.
    Status Read() {
        end_ = store_.header.firstFree;
        if (!store_.heldKnown) return FsSetError(kOk);
        int64_t previousEnd = kStoreHeaderSize;
        for (int32_t offset = store_.header.firstFree; offset != kNoFreeBlock;) {
            if (offset < previousEnd || offset > int64_t{store_.header.usedSize} - kFreeHeaderSize)
                break;
            std::array<uint8_t, kFreeHeaderSize> bytes;
            if (const Status status = StoreRead(store_, offset, bytes)) return status;
            ByteReader in(bytes);
            const Extent block{.offset = offset, .size = in.I32()};
            if (block.size < kFreeHeaderSize || block.End() > store_.header.usedSize ||
                OverlapsHeld(store_, block))
                break;
            blocks_.push_back(block);
            previousEnd = block.End();
            offset = in.I32();
            end_ = offset;
        }
        return FsSetError(kOk);
    }

    size_t Count() const { return blocks_.size(); }
    const Extent& operator[](size_t index) const { return blocks_[index]; }
    int32_t OffsetOf(size_t index) const {
        return index < Count() ? blocks_[index].offset : kNoFreeBlock;
    }

    size_t CountBefore(int32_t offset) const {
        return std::count_if(blocks_.begin(), blocks_.end(),
                             [&](const Extent& block) { return block.offset < offset; });
    }

    Status WriteBlock(Extent block, int32_t next) {
        return StoreWrite(store_, block.offset, ByteWriter().I32(block.size).I32(next).View());
    }

    // Whether Relink would write a free block rather than the header in memory.
    bool RelinkWrites(size_t index, int32_t target) const {
        return index > 0 && LinkedTo(index) != target;
    }

    // Makes the link that now leads to entry `index` lead to `target`.
    Status Relink(size_t index, int32_t target) {
        if (LinkedTo(index) == target) return FsSetError(kOk);
        if (index > 0) return WriteBlock(blocks_[index - 1], target);
        store_.header.firstFree = target;
        return FsSetError(kOk);
    }

private:
    // What the link to entry `index` holds: past the last entry, the link that ended the list,
    // which is not -1 where the list was cut.
    int32_t LinkedTo(size_t index) const { return index < Count() ? blocks_[index].offset : end_; }

    FileSys& store_;
    std::vector<Extent> blocks_;
    int32_t end_ = kNoFreeBlock;
};

// `wasFree` tells whether the room came off the free list, or from the end.
std::optional<Extent> TakeRoom(FileSys& store, int64_t need, uint8_t flags, int32_t headerSize,
                               bool& wasFree) {
    const auto paddingAt = [&](int32_t offset) {
        return flags & kFsAligned ? FsAlignPad(offset, headerSize) : 0;
    };
    // Without knowing which blocks the names hold, room at the end may be a name's block that runs
    // past the used size, so nothing is taken.
    if (!store.heldKnown) return FsFail(kFsBadFormat, std::nullopt);
    FreeList list(store);
    if (list.Read() != kOk) return std::nullopt;
    for (size_t i = 0; i < list.Count(); ++i) {
        const int32_t padding = paddingAt(list[i].offset);
        if (list[i].size < padding + need) continue;
        if (list.Relink(i, list.OffsetOf(i + 1)) != kOk) return std::nullopt;
        wasFree = true;
        return Extent{.offset = list[i].offset + padding, .size = list[i].size - padding};
    }
    // Past the used size lie only blocks that names lead to, which must never change, so room at
    // the end goes past them.
    Extent room;
    for (int64_t at = store.header.usedSize;;) {
        const int64_t offset = at > INT32_MAX ? at : at + paddingAt(static_cast<int32_t>(at));
        if (offset + need > INT32_MAX) return FsFail(kFsDiskFull, std::nullopt);
        room = {.offset = static_cast<int32_t>(offset), .size = static_cast<int32_t>(need)};
        const auto after = store.held.lower_bound(static_cast<int32_t>(room.End()));
        if (after == store.held.begin() || std::prev(after)->second <= room.offset) break;
        at = std::prev(after)->second;
    }
    if (room.End() >= store.usedLimit) return FsFail(kFsBadFormat, std::nullopt);
    store.header.usedSize = static_cast<int32_t>(room.End());
    return room;
}

// Whether `extent` is exactly room that is held, and may be freed.
bool HeldWhole(const FileSys& store, Extent extent) {
    const auto held = store.held.find(extent.offset);
    return held != store.held.end() && held->second == extent.End() &&
           !store.pinned.contains(extent.offset);
}

}  // namespace

int32_t FsAlignPad(int32_t offset, int32_t headerSize) {
    return kAlignment - ((int64_t{offset} + kBlockHeaderSize + headerSize) & (kAlignment - 1));
}

std::optional<Extent> FsAllocBlock(FileSys& store, int32_t fileSize, uint8_t flags,
                                   int32_t headerSize) {
    bool wasFree = false;
    const std::optional<Extent> room =
        TakeRoom(store, int64_t{fileSize} + kBlockHeaderSize, flags, headerSize, wasFree);
    if (!room) return std::nullopt;
    // The room must not be filled while the disk may still list it as free. A deferred header can
    // wait only while the disk's free list starts where the one in memory does: then the link
    // that skips the room was rewritten in place, or the room lies past the used size on disk.
    const std::optional<StoreHeader>& onDisk = store.headerOnDisk;
    const bool headerDue =
        !(flags & kFsDeferHeader) || !onDisk || onDisk->firstFree != store.header.firstFree;
    // Room that a header that the disk may hold lists, or that was cut off the list in memory
    // only, must wait until a header that no longer lists it is flushed.
    const std::optional<UsedSizes> usedOnDisk = StoreUsedSizesOnDisk(store);
    const bool listedOnDisk = wasFree || !usedOnDisk || room->offset < usedOnDisk->highest;
    store.held[room->offset] = room->End();
    Status status = headerDue ? StoreWriteHeader(store) : kOk;
    if (status == kOk && listedOnDisk) status = StoreFlush(store);
    if (status == kOk) return room;
    const FsErrorKeeper keeper;
    FsFreeExtent(store, *room);
    return std::nullopt;
}

Status FsFreeBlock(FileSys& store, int32_t offset) {
    const std::optional<StoredBlock> block = StoreReadBlock(store, offset);
    return block ? FsFreeExtent(store, {.offset = offset, .size = block->header.blockSize})
                 : FsGetError();
}

Status FsFreeExtent(FileSys& store, Extent extent) {
    const auto freed = [&store, offset = extent.offset](Status status) {
        if (status == kOk) store.held.erase(offset);
        return status;
    };
    // A block that is not held whole may hold another owner's bytes, and is lost rather than freed.
    // So is one that the list contradicts. The block stays held until it is on the list, and the
    // list is read while it is, so no entry that overlaps it is trusted.
    if (!store.heldKnown || !HeldWhole(store, extent)) return FsSetError(kOk);
    FreeList list(store);
    if (const Status status = list.Read()) return status;

    // The freed block takes the place of the entries from `first` up to `next`.
    size_t first = list.CountBefore(extent.offset);
    size_t next = first;
    const int64_t previousEnd = first > 0 ? list[first - 1].End() : 0;
    const int64_t nextStart = next < list.Count() ? list[next].offset : INT64_MAX;
    if (extent.offset < previousEnd || extent.End() > nextStart) return FsSetError(kOk);
    if (extent.End() == nextStart) extent.size += list[next++].size;
    if (extent.offset == previousEnd) {
        --first;
        extent = {.offset = list[first].offset, .size = list[first].size + extent.size};
    }

    if (extent.End() == store.header.usedSize) {
        // The space may be filled again before the header is written, and must then be off the
        // list on disk.
        const bool linkWritten = list.RelinkWrites(first, kNoFreeBlock);
        Status status = list.Relink(first, kNoFreeBlock);
        if (status == kOk && linkWritten) status = StoreFlush(store);
        if (status == kOk) store.header.usedSize = extent.offset;
        return freed(status);
    }
    // No link on disk may lead past the used size of a header that the disk may hold, as the block
    // of a file stored with the header deferred may lie there: the header that covers it goes
    // first.
    const std::optional<UsedSizes> usedOnDisk = StoreUsedSizesOnDisk(store);
    if (!usedOnDisk || extent.End() > usedOnDisk->lowest) {
        Status status = StoreWriteHeader(store);
        if (status == kOk) status = StoreFlush(store);
        if (status != kOk) return status;
    }
    if (const Status status = list.WriteBlock(extent, list.OffsetOf(next))) return status;
    // A link must not reach the disk before the block that it leads to. One in the header waits
    // for the header's own flush.
    if (list.RelinkWrites(first, extent.offset)) {
        if (const Status status = StoreFlush(store)) return status;
    }
    return freed(list.Relink(first, extent.offset));
}
