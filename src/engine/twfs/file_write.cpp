// Creating, writing and closing internal files.
#include <algorithm>

#include "engine/twfs/file_sys.h"
#include "engine/twfs/store_state.h"

namespace {

// Changes internal files through temporary files, which FsFlushFile hands to FsCommitFile.
// FsCreateFile makes the temporary file at once, while an opened file gets one from FsStartWrite
// at its first change, filled with the stored bytes. Handles end in Retire, which also lets the
// directory be opened again. The size limit leaves room for the store header and a block header
// within an int32_t.
constexpr int32_t kMaxFileSize = INT32_MAX - kStoreHeaderSize - kBlockHeaderSize;

// The temporary file may still hold old bytes past the end, so the zeros must be written.
Status GrowTo(FsFile& file, int32_t size) {
    constexpr int32_t kPieceSize = 64 * 1024;
    // Growing from 0 to 100000 writes pieces of 65536 and 34464 bytes. A smaller `size` writes
    // nothing.
    for (int32_t end = file.size; end < size;) {
        const Bytes zeros(std::min(size - end, kPieceSize));
        if (const Status status = FidWriteExactly(file.temp->fid, end, zeros)) return status;
        end += zeros.size();
    }
    // Set only after the zeros are written, so a failed growth keeps the old size.
    file.size = std::max(file.size, size);
    return FsSetError(kOk);
}

// Takes a handle over without storing anything.
std::unique_ptr<FsFile> Retire(FsFile* file) {
    if (file->Has(kFsDirectory)) {
        const OsLock lock(file->store.mutex);
        file->store.directoryOpen = false;
    }
    return std::unique_ptr<FsFile>(file);
}

}  // namespace

void FsCloser::operator()(FsFile* file) const {
    const FsErrorKeeper keeper;
    // The retired file lives until the end of this statement, so the flush finishes before it is
    // deleted.
    FsFlushFile(*Retire(file));
}

FsFilePtr FsCreateFile(FileSys& store, std::string_view name, uint8_t flags) {
    const OsLock lock(store.mutex);
    if (const Status refusal = StoreRefusal(store)) return FsFail(refusal, nullptr);
    const bool isDirectory = (flags & kFsDirectory) != 0;
    // The directory may have an empty name but must not be open already. Other files need a name.
    if (isDirectory ? store.directoryOpen : name.empty()) return FsFail(kFsBadArgument, nullptr);
    std::unique_ptr<FsTempFile> temp = FsOpenTempFile(name);
    if (!temp) return nullptr;

    if (isDirectory) store.directoryOpen = true;
    return FsFilePtr(new FsFile{.store = store,
                                .name = std::string(name),
                                .flags = flags,
                                .block = {.header = {.flags = flags}},
                                .temp = std::move(temp)});
}

Status FsStartWrite(FsFile& file) {
    if (file.Has(kFsReadOnly)) return FsSetError(kFsAccessDenied);
    if (file.temp) return FsSetError(kOk);
    const OsLock lock(file.store.mutex);
    if (const Status refusal = StoreRefusal(file.store)) return refusal;
    std::unique_ptr<FsTempFile> temp = FsOpenTempFile(file.name);
    if (!temp || !FsReopen(file.store)) return FsGetError();
    FidSeek(file.store.fid, file.block.offset + kBlockHeaderSize, SeekOrigin::kStart);
    const Status status = FsCopyBytes(temp->fid, file.store.fid, file.size, nullptr);
    // Assigned only after a full copy, so after a failure reads still come from the store's block.
    if (status == kOk) file.temp = std::move(temp);
    return status;
}

int32_t FsWriteFile(FsFile& file, ByteSpan data) {
    if (FsStartWrite(file) != kOk) return -1;
    // An empty write fills no gap, but the file now has a temporary file and will be stored.
    if (data.empty()) return 0;
    // Subtracting the position, rather than adding the data's size to it, cannot overflow.
    if (std::ssize(data) > kMaxFileSize - file.position) return FsFail(kFsDiskFull, -1);
    // With size 10 and position 25, bytes 10 to 24 are zeroed before the data goes in.
    if (GrowTo(file, file.position) != kOk ||
        FidWriteExactly(file.temp->fid, file.position, data) != kOk)
        return -1;
    const auto written = static_cast<int32_t>(data.size());
    file.position += written;
    file.size = std::max(file.size, file.position);
    return written;
}

bool FsSetFileSize(FsFile& file, int32_t size) {
    if (size < 0 || size > kMaxFileSize) return FsFail(kFsBadArgument, false);
    if (FsStartWrite(file) != kOk || GrowTo(file, size) != kOk) return false;
    // GrowTo never shrinks, so a smaller size is set here. The cut bytes stay in the temporary
    // file: after 100 is cut to 40, growing to 60 zeroes bytes 40 to 59.
    file.size = size;
    file.position = std::min(file.position, size);
    return true;
}

Status FsWriteWholeFile(FileSys& store, std::string_view name, ByteSpan data, uint8_t flags) {
    FsFilePtr file = FsCreateFile(store, name, flags);
    if (!file) return FsGetError();
    if (FsWriteFile(*file, data) >= 0) return FsCloseFile(std::move(file));
    // Kept because FsAbandonFile sets the thread's code itself. Dropping the handle instead would
    // store the partial file.
    const Status failure = FsGetError();
    FsAbandonFile(std::move(file));
    return FsSetError(failure);
}

Status FsCloseFile(FsFilePtr file, int32_t headerSize) {
    return FsCloseFileEx(file, /*free=*/true, headerSize);
}

Status FsCloseFileEx(FsFilePtr& file, bool free, int32_t headerSize) {
    if (!file) return FsSetError(kFsBadArgument);
    const Status status = FsFlushFile(*file, headerSize);
    // Released so that FsCloser does not try to store the file again.
    if (free || status != kOk) Retire(file.release());
    return status;
}

Status FsFlushFile(FsFile& file, int32_t headerSize) {
    return file.temp ? FsCommitFile(file, headerSize) : FsSetError(kOk);
}

Status FsAbandonFile(FsFilePtr file) {
    if (!file) return FsSetError(kFsBadArgument);
    const std::unique_ptr<FsFile> abandoned = Retire(file.release());
    return FsSetError(!abandoned->temp || abandoned->temp->Remove() ? kOk : kFsFailed);
}
