#include "engine/twfs/store_state.h"

#include <algorithm>
#include <array>

Status StoreRefusal(const FileSys& store) {
    if (store.readOnly) return FsSetError(kFsAccessDenied);
    // A store that cannot tell which blocks are in use refuses a change before it starts: one that
    // changed the directory and then found no room for it would leave the directory half stored.
    if (!store.heldKnown) return FsSetError(kFsBadFormat);
    return FsSetError(store.failure);
}

namespace {

// The room that the block header at `offset`, which a name leads to, claims: the block that the
// header gives, or only the header's own bytes when they do not read as one, which then never
// change. Either way the name never comes to read a block that the store gives to another.
struct Claim {
    Extent room;
    bool pastUsedSize = false;  // the name cannot read it yet, as it runs past the used size
    // The header could not be read, as where it lies past the end of the file: any room that the
    // store takes at the end could then make it read as a block of any size.
    bool unread = false;
};

std::optional<Claim> ClaimOf(FileSys& store, int32_t offset) {
    if (offset < kStoreHeaderSize) return std::nullopt;  // no block ever starts there
    const Claim header{.room = {.offset = offset, .size = kBlockHeaderSize}};
    std::array<uint8_t, kBlockHeaderSize> bytes;
    if (StoreRead(store, offset, bytes) != kOk) return Claim{.room = header.room, .unread = true};
    const std::optional<BlockHeader> block = DecodeBlockHeader(ByteSpan(bytes), INT32_MAX - offset);
    if (!block) return header;
    return Claim{.room = {.offset = offset, .size = block->blockSize},
                 .pastUsedSize = block->blockSize > int64_t{store.header.usedSize} - offset};
}

// Holds each claim. Claims that overlap are pinned, as their bytes have two owners already, and
// when one of them runs past the used size, the used size must stay below its end, or its name
// would come to read the others' bytes.
void Hold(FileSys& store, std::vector<Claim>& claims) {
    std::sort(claims.begin(), claims.end(),
              [](const Claim& a, const Claim& b) { return a.room.offset < b.room.offset; });
    for (size_t i = 0; i < claims.size();) {
        const size_t first = i;
        int64_t end = claims[i].room.End();
        while (++i < claims.size() && claims[i].room.offset < end)
            end = std::max(end, claims[i].room.End());
        store.held.emplace_hint(store.held.end(), claims[first].room.offset, end);
        if (i - first == 1) continue;
        store.pinned.insert(claims[first].room.offset);
        for (size_t j = first; j < i; ++j)
            if (claims[j].pastUsedSize)
                store.usedLimit = std::min(store.usedLimit, claims[j].room.End());
    }
}

}  // namespace

void StoreLoadHeld(FileSys& store) {
    const FsErrorKeeper keeper;
    store.held.clear();
    store.pinned.clear();
    store.heldKnown = false;
    store.usedLimit = INT64_MAX;
    std::vector<Claim> claims;
    const auto claim = [&](int32_t offset) {
        if (const std::optional<Claim> found = ClaimOf(store, offset)) claims.push_back(*found);
    };
    claim(store.header.directoryOffset);
    BTree* directory = store.directory.get();
    Bytes record;
    BtPosition position;
    int32_t names = 0;
    Status status = BtFirstEntry(directory, nullptr, &record, &position);
    for (; status == kOk; status = BtMoveNext(directory, position, &position), ++names) {
        if (BtGetEntry(directory, position, nullptr, 0, &record) != kOk) return;
        claim(ByteReader(record).I32());
    }
    // A chain of leaves that skips some, yet links back soundly, leaves their names unheld.
    int32_t keyCount = 0;
    BtGetInfo(directory, nullptr, &keyCount, nullptr);
    if (status != kFsNotFound || names != keyCount) return;
    if (std::ranges::any_of(claims, &Claim::unread)) return;
    Hold(store, claims);
    store.heldKnown = true;
}

Status StoreRead(FileSys& store, int64_t offset, std::span<uint8_t> buffer) {
    // The failed flush may have dropped pages that this read would see.
    if (store.failure != kOk) return FsSetError(store.failure);
    if (!store.fid && !FsReopen(store)) return FsGetError();
    const Status status = FidReadExactly(store.fid, offset, buffer);
    if (status != kFsReadFailed) return status;
    // A handle goes stale when a disc is changed or a share drops out; a new one may work.
    FidClose(store.fid);
    return FsReopen(store) ? FidReadExactly(store.fid, offset, buffer) : FsSetError(status);
}

Status StoreWrite(FileSys& store, int64_t offset, ByteSpan data) {
    if (store.failure != kOk) return FsSetError(store.failure);
    if (!FsReopen(store)) return FsGetError();
    store.unflushed = true;  // a write that fails may have changed the disk all the same
    return FidWriteExactly(store.fid, offset, data);
}

Status StoreFlush(FileSys& store) {
    if (store.failure != kOk) return FsSetError(store.failure);
    if (!store.unflushed) return FsSetError(kOk);
    // Closing the file does not put its writes on the disk, so a closed one is opened to flush it.
    if (!FsReopen(store)) return FsGetError();
    const Status status = FidFlush(store.fid);
    if (status == kOk) {
        store.unflushed = false;
        store.headerFlushed = store.headerOnDisk;
    } else {
        store.failure = status;
    }
    return status;
}

Status StoreWriteHeader(FileSys& store) {
    if (store.headerOnDisk == store.header) return FsSetError(kOk);
    Status status = StoreFlush(store);
    if (status == kOk) status = StoreWrite(store, 0, EncodeStoreHeader(store.header));
    if (status == kOk) {
        store.headerOnDisk = store.header;
    } else {
        store.headerOnDisk.reset();
    }
    return status;
}

std::optional<UsedSizes> StoreUsedSizesOnDisk(const FileSys& store) {
    if (!store.headerOnDisk || !store.headerFlushed) return std::nullopt;
    const auto [lowest, highest] =
        std::minmax(store.headerOnDisk->usedSize, store.headerFlushed->usedSize);
    return UsedSizes{.lowest = lowest, .highest = highest};
}

std::optional<StoredBlock> StoreReadBlock(FileSys& store, int32_t offset) {
    const int64_t room = int64_t{store.header.usedSize} - offset;
    if (offset < kStoreHeaderSize || room < kBlockHeaderSize)
        return FsFail(kFsBadFormat, std::nullopt);
    std::array<uint8_t, kBlockHeaderSize> bytes;
    if (StoreRead(store, offset, bytes) != kOk) return std::nullopt;
    const std::optional<BlockHeader> header = DecodeBlockHeader(ByteSpan(bytes), room);
    if (!header || offset + kBlockHeaderSize + header->usedSize > FidSize(store.fid)) {
        return FsFail(kFsBadFormat, std::nullopt);
    }
    return StoredBlock{.offset = offset, .header = *header};
}

std::optional<Extent> StoreBlockExtent(FileSys& store, int32_t offset) {
    const std::optional<StoredBlock> block = StoreReadBlock(store, offset);
    if (!block) return std::nullopt;
    return Extent{.offset = offset, .size = block->header.blockSize};
}

void StoreDropBlock(FileSys& store, int32_t offset) {
    const FsErrorKeeper keeper;
    const auto unnamed = std::find(store.unnamed.begin(), store.unnamed.end(), offset);
    const std::optional<Extent> block = StoreBlockExtent(store, offset);
    if (!block) return;  // lost to the store, which does no harm
    if (unnamed == store.unnamed.end()) {
        store.unreferenced.push_back(*block);
    } else {
        store.unnamed.erase(unnamed);
        FsFreeExtent(store, *block);
    }
}

Status StoreReleaseBlocks(FileSys& store) {
    // No block may become free before the directory that leaves it out is on the disk.
    if (const Status status = StoreFlush(store)) return status;
    Status status = kOk;
    std::erase_if(store.unreferenced, [&](Extent block) {
        const Status freed = FsFreeExtent(store, block);
        if (status == kOk) status = freed;
        return freed == kOk;
    });
    const Status written = StoreWriteHeader(store);
    return FsSetError(status != kOk ? status : written);
}

Status StoreFindFile(FileSys& store, std::string_view name, int32_t& offset) {
    Bytes record;
    const Status status = BtLookup(store.directory.get(), name, nullptr, &record);
    offset = ByteReader(record).I32();
    return status;
}

Status FsCopyBytes(Fid& destination, Fid& source, int32_t count, FsPollCallback poll) {
    // Small pieces let a caller cancel promptly.
    const int32_t pieceSize = poll ? 1024 : 64 * 1024;
    Bytes piece;
    for (int32_t left = count; left > 0; left -= piece.size()) {
        if (poll && poll(0) != 0) return FsSetError(kFsCancelled);
        piece.resize(std::min(left, pieceSize));
        if (const Status status = FidReadExactly(source, source.position, piece)) return status;
        if (const Status status = FidWriteExactly(destination, destination.position, piece))
            return status;
    }
    return FsSetError(kOk);
}
