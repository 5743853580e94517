// Opening, creating, flushing and closing stores.
#include "engine/twfs/file_sys.h"

#include <array>

#include "engine/twfs/store_state.h"

namespace {

// Manages a store from opening to closing. Opening reads the header, then the directory, then for
// a writable store the record of held room. A flush makes the directory and header durable before
// it releases blocks that the old directory named, and closing is a flush followed by dropping the
// directory and the file. Public calls take the store's mutex and call one another while holding
// it, so it must let its owner lock it again.
constexpr char kDirectoryFormat[] = "z4";

Status ReadHeader(FileSys& store) {
    std::array<uint8_t, kStoreHeaderSize> bytes;
    if (const Status status = StoreRead(store, 0, bytes)) return status;
    store.header = DecodeStoreHeader(ByteSpan(bytes));
    // Just after reading, memory and disk agree. FsAllocBlock later compares the free list in
    // headerOnDisk with the one in memory.
    store.headerOnDisk = store.header;
    store.headerFlushed = store.header;
    return FsSetError(CheckStoreHeader(store.header));
}

// The bytes that tell a store, or one that was marked unusable, from other files.
struct StoreStart {
    // The mark keeps the version, which other files rarely have after two zero bytes.
    bool IsMarkedUnusable() const {
        return magic == kUnusableStoreMagic && version == kStoreVersion;
    }

    uint16_t magic = 0;
    uint8_t version = 0;
};

// Nullopt when the file cannot be opened; a file too short to be a store gives zeros.
std::optional<StoreStart> ReadStoreStart(const FileMoniker& moniker) {
    Fid fid = FidOpen(moniker, OsAccess::kRead, OsSharing::kDenyWrite);
    if (!fid) return std::nullopt;
    std::array<uint8_t, sizeof kStoreMagic + sizeof kStoreVersion> bytes{};
    StoreStart start;
    if (FidReadExactly(fid, 0, bytes) == kOk) {
        ByteReader in(bytes);
        // Braced initialisers run from left to right, so the magic is read before the version.
        start = {.magic = in.U16(), .version = in.U8()};
    }
    FidClose(fid);
    return start;
}

Status Close(FileSys* closing) {
    const std::unique_ptr<FileSys> store(closing);
    // Declared after `store`, so the lock is released before the store, which owns the mutex, is
    // deleted.
    const OsLock lock(store->mutex);
    const Status flushed = FsFlushSystem(*store);
    BtAbandon(std::move(store->directory));  // nothing is left that could be stored
    // The file is closed even when the flush failed, but the flush's code is the one reported.
    const Status closed = store->fid ? FidClose(store->fid) : kOk;
    return FsSetError(flushed != kOk ? flushed : closed);
}

}  // namespace

void FsCloser::operator()(FileSys* store) const {
    const FsErrorKeeper keeper;
    Close(store);
}

FileSysPtr FsOpenSystem(const FileMoniker& moniker, uint8_t flags) {
    // With a plain unique_ptr, an early return deletes the half-opened store without the flush
    // that FsCloser would make.
    auto store = std::make_unique<FileSys>();
    // FsReopen takes the path and the access from these two fields, so they are set before the
    // first read.
    store->moniker = moniker;
    store->readOnly = (flags & kFsReadOnly) != 0;
    if (ReadHeader(*store) != kOk) return nullptr;
    store->directory = BtOpen({}, *store, (flags & kFsReadOnly) | kFsDirectory);
    if (!store->directory) return nullptr;
    // A read-only store neither takes nor frees room. Where heldKnown stays false, a writable
    // store still opens, but FsAllocBlock fails and FsFreeExtent leaves blocks off the free list.
    if (!store->readOnly) StoreLoadHeld(*store);
    return FileSysPtr(store.release());
}

FileSysPtr FsCreateSystem(const FileMoniker& moniker, int16_t directoryBlockSize) {
    auto store = std::make_unique<FileSys>();
    store->moniker = moniker;
    store->heldKnown = true;  // a new store holds nothing yet
    // The directory comes first, so that failing to make it spares a file of that name.
    store->directory = BtCreate({}, {.store = *store,
                                     .blockSize = directoryBlockSize,
                                     .flags = kFsDirectory,
                                     .format = kDirectoryFormat});
    if (!store->directory) return nullptr;
    store->fid = FidCreate(moniker);
    if (store->fid) return FileSysPtr(store.release());
    BtAbandon(std::move(store->directory));
    return FsFail(kFsCannotCreate, nullptr);
}

Status FsCloseSystem(FileSysPtr store) {
    // Releasing the handle keeps FsCloser from closing the store a second time.
    return store ? Close(store.release()) : FsSetError(kFsBadArgument);
}

// The header holds the directory's offset, so it is written after the commit. The flush comes
// last, so kOk covers both.
Status StoreMakeDurable(FileSys& store) {
    Status status = BtCommit(store.directory.get());
    if (status == kOk) status = StoreWriteHeader(store);
    return status == kOk ? StoreFlush(store) : status;
}

Status FsFlushSystem(FileSys& store) {
    const OsLock lock(store.mutex);
    if (store.failure != kOk) return FsSetError(store.failure);
    const Status status = StoreMakeDurable(store);
    if (status != kOk) return status;
    // Until the new header is flushed, the one on disk may still lead to the former directory, so
    // its block is given up only here. A failure above keeps it for the next flush.
    if (store.formerDirectory) {
        store.unreferenced.push_back(*store.formerDirectory);
        store.formerDirectory.reset();
    }
    return StoreReleaseBlocks(store);
}

Status FsFlushSystemEx(FileSys& store, unsigned flags) {
    const OsLock lock(store.mutex);
    Status status = FsFlushSystem(store);
    // The cache is dropped only once its contents are stored.
    if (status == kOk && (flags & kFsDropCache)) status = BtFlush(store.directory.get());
    if (status == kOk && (flags & kFsCloseDosFile) && store.fid) status = FidClose(store.fid);
    return status;
}

bool FsReopen(FileSys& store) {
    const OsLock lock(store.mutex);
    if (store.fid) return FsSetError(kOk) == kOk;
    store.fid = FidOpen(store.moniker, store.readOnly ? OsAccess::kRead : OsAccess::kReadWrite,
                        OsSharing::kDenyWrite);
    return static_cast<bool>(store.fid);
}

Status FsDestroySystem(const FileMoniker& moniker) {
    const std::optional<StoreStart> start = ReadStoreStart(moniker);
    if (!start) return FsGetError();
    // A store with the normal magic may be deleted whatever its version, while a marked one must
    // match the version too.
    const bool isStore = start->magic == kStoreMagic || start->IsMarkedUnusable();
    return isStore ? FidDelete(moniker) : FsSetError(kFsBadFormat);
}

bool FsIsMarkedUnusable(const FileMoniker& moniker) {
    const FsErrorKeeper keeper;
    const std::optional<StoreStart> start = ReadStoreStart(moniker);
    return start && start->IsMarkedUnusable();
}
