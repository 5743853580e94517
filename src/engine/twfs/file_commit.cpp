// Putting files into a store, and changing its directory.
//
// Nothing is written over bytes that the disk may still need: a stored file always goes to a block
// of its own, is entered in the directory, and only once no directory on disk names its old block
// is that freed. The directory itself moves in the same way, so a failure at any step, or a crash,
// leaves a whole copy of the old files or of the new.
#include <utility>

#include "engine/twfs/file_sys.h"
#include "engine/twfs/free_list.h"
#include "engine/twfs/store_state.h"

namespace {

// A file on its way into the store.
struct Incoming {
    bool IsDirectory() const { return (flags & kFsDirectory) != 0; }

    std::string_view name;
    Fid& source;
    int32_t size = 0;
    uint8_t flags = 0;        // how to place it
    uint8_t storedFlags = 0;  // for its block header
    int32_t headerSize = 0;
    FsPollCallback poll = nullptr;
};

Bytes DirectoryRecord(int32_t offset) { return ByteWriter().I32(offset).Release(); }

// 0 when no file has that name yet.
std::optional<int32_t> CurrentOffset(FileSys& store, const Incoming& file) {
    int32_t offset = store.header.directoryOffset;
    const Status status = file.IsDirectory() ? kOk : StoreFindFile(store, file.name, offset);
    if (status == kFsNotFound) return 0;
    return status == kOk ? std::optional(offset) : std::nullopt;
}

Status Fill(FileSys& store, const Incoming& file, const StoredBlock& block) {
    if (const Status status = StoreWrite(store, block.offset, EncodeBlockHeader(block.header)))
        return status;
    FidSeek(file.source, 0, SeekOrigin::kStart);
    return FsCopyBytes(store.fid, file.source, file.size, file.poll);
}

Status Enter(FileSys& store, const Incoming& file, int32_t offset, bool replacing) {
    if (file.IsDirectory()) {
        store.header.directoryOffset = offset;
        return kOk;
    }
    const auto enter = replacing ? BtInsertOrReplace : BtInsert;
    return enter(store.directory.get(), file.name, DirectoryRecord(offset));
}

// Lets the disk know of a stored file. The directory is stored in the course of a flush, and what
// it names is on disk once the header that names it is. Once the update is on disk it has taken
// effect: blocks that cannot be freed then wait for the next flush.
Status Publish(FileSys& store, const Incoming& file) {
    if (file.IsDirectory()) {
        // Even a header write that fails may reach the disk.
        store.unnamed.clear();
        return StoreWriteHeader(store);
    }
    if (file.flags & kFsDeferHeader) return FsSetError(store.failure);
    if (const Status status = StoreMakeDurable(store)) return status;
    // A block that cannot be freed waits for the next flush, but a flush that fails fails the call.
    {
        const FsErrorKeeper keeper;
        StoreReleaseBlocks(store);
    }
    return FsSetError(store.failure);
}

// Keeps the directory's old block, which the disk no longer names, for the directory's next move.
void RetireDirectoryBlock(FileSys& store, int32_t offset) {
    const FsErrorKeeper keeper;
    if (store.formerDirectory) store.unreferenced.push_back(*store.formerDirectory);
    store.formerDirectory = StoreBlockExtent(store, offset);
}

// `placed` is set as soon as the directory leads to the new block, whatever fails afterwards.
Status StoreIn(FileSys& store, const Incoming& file, Extent room, int32_t oldOffset,
               StoredBlock& placed) {
    const StoredBlock block{
        .offset = room.offset,
        .header = {.blockSize = room.size, .usedSize = file.size, .flags = file.storedFlags}};
    Status status = Fill(store, file, block);
    if (status == kOk) status = Enter(store, file, block.offset, oldOffset != 0);
    if (status != kOk) {
        FsFreeExtent(store, room);
        return FsSetError(status);
    }
    placed = block;
    if (!file.IsDirectory()) store.unnamed.push_back(block.offset);
    // The old directory is named by the header on disk until the new header is written.
    if (oldOffset != 0 && !file.IsDirectory()) StoreDropBlock(store, oldOffset);
    if (store.failure != kOk) return FsSetError(store.failure);
    status = Publish(store, file);
    if (status == kOk && oldOffset != 0 && file.IsDirectory())
        RetireDirectoryBlock(store, oldOffset);
    return status;
}

Status Commit(FileSys& store, const Incoming& file, StoredBlock& block) {
    // The directory is asked afresh: the file may have been replaced or removed since it was
    // opened.
    const std::optional<int32_t> oldOffset = CurrentOffset(store, file);
    if (!oldOffset) return FsGetError();
    if (const Status refusal = StoreRefusal(store)) return refusal;
    if (file.IsDirectory() && store.formerDirectory) {
        {
            const FsErrorKeeper keeper;  // one that cannot be freed is lost to the store
            FsFreeExtent(store, *std::exchange(store.formerDirectory, std::nullopt));
        }
        if (store.failure != kOk) return FsSetError(store.failure);
    }
    const std::optional<Extent> room = FsAllocBlock(store, file.size, file.flags, file.headerSize);
    return room ? StoreIn(store, file, *room, *oldOffset, block) : FsGetError();
}

}  // namespace

Status FsCommitFile(FsFile& file, int32_t headerSize) {
    const OsLock lock(file.store.mutex);
    const std::unique_ptr<FsTempFile> temp = std::move(file.temp);
    const Incoming incoming{
        .name = file.name,
        .source = temp->fid,
        .size = file.size,
        .flags = static_cast<uint8_t>(file.flags | (file.block.header.flags & kFsAligned)),
        .storedFlags = file.block.header.flags,
        .headerSize = headerSize};
    const Status status = Commit(file.store, incoming, file.block);
    file.size = file.block.header.usedSize;
    return status;
}

Status FsImportFile(std::string_view name, FileSys& store, std::string_view path,
                    int32_t headerSize, uint8_t flags, FsPollCallback poll, bool replace) {
    if (name.empty() || (flags & kFsDirectory)) return FsSetError(kFsBadArgument);
    const std::optional<FileMoniker> moniker = FmSearch(path, kFmCurrentFolder);
    if (!moniker) return FsSetError(kFsNotFound);
    Fid source = FidOpen(*moniker, OsAccess::kRead, OsSharing::kDenyWrite);
    const Incoming file{.name = name,
                        .source = source,
                        .size = FidSize(source),
                        .flags = flags,
                        .storedFlags = flags,
                        .headerSize = headerSize,
                        .poll = poll};

    const OsLock lock(store.mutex);
    if (file.size < 0) return FsSetError(kFsAccessDenied);
    if (const Status refusal = StoreRefusal(store)) return refusal;
    if (!FsReopen(store)) return FsSetError(kFsFailed);
    const std::optional<int32_t> oldOffset = CurrentOffset(store, file);
    if (!oldOffset) return FsGetError();
    if (*oldOffset != 0 && !replace) return FsSetError(kFsKeyExists);
    const std::optional<Extent> room = FsAllocBlock(store, file.size, flags, headerSize);
    StoredBlock placed;
    return room ? StoreIn(store, file, *room, *oldOffset, placed) : FsSetError(kFsDiskFull);
}

Status FsAddFile(FileSys& store, std::string_view name, std::string_view path, int32_t headerSize,
                 uint8_t flags, FsPollCallback poll) {
    return FsImportFile(name, store, path, headerSize, flags, poll, /*replace=*/false);
}

Status FsUnlinkFile(FileSys& store, std::string_view name) {
    const OsLock lock(store.mutex);
    if (const Status refusal = StoreRefusal(store)) return refusal;
    int32_t offset = 0;
    if (const Status status = StoreFindFile(store, name, offset)) return status;
    if (!StoreBlockExtent(store, offset)) return FsGetError();
    if (const Status status = BtDelete(store.directory.get(), name)) return status;
    StoreDropBlock(store, offset);
    return FsSetError(store.failure);
}

Status FsRenameFile(FileSys& store, std::string_view oldName, std::string_view newName) {
    const OsLock lock(store.mutex);
    if (const Status refusal = StoreRefusal(store)) return refusal;
    if (newName.empty()) return FsSetError(kFsBadArgument);
    BTree* directory = store.directory.get();
    int32_t offset = 0;
    if (const Status status = StoreFindFile(store, oldName, offset)) return status;
    if (const Status status = BtInsert(directory, newName, DirectoryRecord(offset))) return status;
    if (BtDelete(directory, oldName) == kOk) return kOk;
    BtDelete(directory, newName);
    return FsSetError(kFsFailed);
}
