// Opening and reading internal files.
#include <algorithm>

#include "engine/twfs/file_sys.h"
#include "engine/twfs/store_state.h"

namespace {

// Opens internal files as handles and serves reads from them. FindBlock gets a file's block
// through the directory, or the directory's own block from the store header, and FsOpenFile copies
// that block's header and size into the handle. Reads then go through FsReadFile, which trims them
// to the size, and ReadAtPosition, which uses the temporary file once a write has made one.
std::optional<StoredBlock> FindBlock(FileSys& store, std::string_view name, uint8_t flags) {
    int32_t offset = store.header.directoryOffset;
    if (flags & kFsDirectory) {
        if (store.directoryOpen) return FsFail(kFsBadArgument, std::nullopt);
    } else if (StoreFindFile(store, name, offset) != kOk) {
        return std::nullopt;
    }
    return StoreReadBlock(store, offset);
}

Status ReadAtPosition(FsFile& file, std::span<uint8_t> buffer) {
    if (file.temp) return FidReadExactly(file.temp->fid, file.position, buffer);
    const OsLock lock(file.store.mutex);
    return StoreRead(file.store, int64_t{file.block.offset} + kBlockHeaderSize + file.position,
                     buffer);
}

}  // namespace

FsFilePtr FsOpenFile(FileSys& store, std::string_view name, uint8_t flags) {
    const OsLock lock(store.mutex);
    const bool forWriting = (flags & kFsReadOnly) == 0;
    if (forWriting && store.readOnly) return FsFail(kFsAccessDenied, nullptr);
    const std::optional<StoredBlock> block = FindBlock(store, name, flags);
    if (!block) return nullptr;
    // A file can be closed to writers in a writable store, so the flags stored with the block
    // count too.
    if (forWriting && (block->header.flags & (kFsWriteProtected | kFsReadOnly)))
        return FsFail(kFsAccessDenied, nullptr);

    FsFilePtr file(new FsFile{.store = store,
                              .name = std::string(name),
                              .flags = flags,
                              .block = *block,
                              .size = block->header.usedSize});
    // The mutex is held since FindBlock tested this flag, so two threads cannot both open the
    // directory.
    if (file->Has(kFsDirectory)) store.directoryOpen = true;
    return file;
}

bool FsFileExists(FileSys& store, std::string_view name) {
    const OsLock lock(store.mutex);
    int32_t offset = 0;
    return StoreFindFile(store, name, offset) == kOk;
}

int32_t FsReadFile(FsFile& file, std::span<uint8_t> buffer) {
    // After a seek past the end the difference is negative and counts as 0: size 100 and position
    // 120 read nothing.
    const size_t left = std::max(file.size - file.position, 0);
    buffer = buffer.first(std::min(buffer.size(), left));
    const Status status = buffer.empty() ? FsSetError(kOk) : ReadAtPosition(file, buffer);
    if (status != kOk) return -1;
    const auto read = static_cast<int32_t>(buffer.size());
    file.position += read;
    return read;
}

Status FsReadExactly(FsFile& file, int64_t offset, std::span<uint8_t> buffer) {
    // With size 100 and a buffer of 30, offset 70 passes and 71 fails. FsReadFile therefore never
    // shortens this read.
    if (offset < 0 || offset > int64_t{file.size} - std::ssize(buffer))
        return FsSetError(kFsBadFormat);
    file.position = static_cast<int32_t>(offset);
    return FsReadFile(file, buffer) >= 0 ? kOk : FsGetError();
}

std::optional<Bytes> FsReadWholeFile(FileSys& store, std::string_view name) {
    const FsFilePtr file = FsOpenFile(store, name, kFsReadOnly);
    if (!file) return std::nullopt;
    Bytes content(file->size);
    if (FsReadExactly(*file, 0, content) != kOk) return std::nullopt;
    return content;
}

int32_t FsSeekFile(FsFile& file, int32_t offset, SeekOrigin origin) {
    const int32_t target = SeekTarget(offset, origin, file.position, file.size);
    // A failed seek leaves the position where it was.
    if (target >= 0) file.position = target;
    FsSetError(target >= 0 ? kOk : kFsBadFormat);
    return target;
}

int32_t FsTell(const FsFile& file) { return file.position; }

bool FsAtEnd(const FsFile& file) { return file.position == file.size; }

int32_t FsFileSize(const FsFile& file) { return file.size; }
