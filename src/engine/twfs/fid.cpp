#include "engine/twfs/fid.h"

#include "engine/common/ascii.h"
#include "engine/twfs/fs_error.h"

namespace {

constexpr int32_t kMaxFileSize = INT32_MAX;

size_t RoomAfter(int32_t position) { return kMaxFileSize - position; }

Status MoveTo(Fid& fid, int64_t offset) {
    if (offset < 0 || offset > kMaxFileSize) return FsSetError(kFsSeekFailed);
    fid.position = static_cast<int32_t>(offset);
    return kOk;
}

}  // namespace

Fid FidOpen(const FileMoniker& moniker, OsAccess access, OsSharing sharing) {
    Fid fid{.file = OsFile::Open(moniker.Spelling(), access, sharing)};
    FsSetError(fid ? kOk : FidFailureCode());
    return fid;
}

Fid FidCreate(const FileMoniker& moniker, OsAccess access) {
    Fid fid{.file = OsFile::Create(moniker.Spelling(), access == OsAccess::kRead)};
    FsSetError(fid ? kOk : kFsCannotCreate);
    return fid;
}

Status FidClose(Fid& fid) { return FsSetError(fid.file.Close() ? kOk : kFsCannotClose); }

Status FidDelete(const FileMoniker& moniker) {
    return FsSetError(OsRemoveFile(moniker.Spelling()) ? kOk : kFsCannotDelete);
}

int32_t FidRead(Fid& fid, std::span<uint8_t> buffer) {
    buffer = buffer.first(std::min(buffer.size(), RoomAfter(fid.position)));
    const auto read =
        static_cast<int32_t>(buffer.empty() ? 0 : fid.file.ReadAt(fid.position, buffer));
    if (read > 0) fid.position += read;
    FsSetError(read < 0 ? kFsReadFailed : kOk);
    return read;
}

int32_t FidWrite(Fid& fid, ByteSpan data) {
    if (data.size() > RoomAfter(fid.position)) return FsFail(kFsDiskFull, -1);
    const auto written =
        static_cast<int32_t>(data.empty() ? 0 : fid.file.WriteAt(fid.position, data));
    if (written < 0) return FsFail(FidFailureCode(), -1);
    fid.position += written;
    FsSetError(written < std::ssize(data) ? kFsDiskFull : kOk);
    return written;
}

Status FidReadExactly(Fid& fid, int64_t offset, std::span<uint8_t> buffer) {
    if (const Status status = MoveTo(fid, offset)) return status;
    const int32_t read = FidRead(fid, buffer);
    return read == std::ssize(buffer) ? kOk : FsSetError(read < 0 ? kFsReadFailed : kFsBadFormat);
}

Status FidWriteExactly(Fid& fid, int64_t offset, ByteSpan data) {
    if (const Status status = MoveTo(fid, offset)) return status;
    return FidWrite(fid, data) == std::ssize(data) ? kOk : FsGetError();
}

Status FidFlush(Fid& fid) { return FsSetError(fid.file.Flush() ? kOk : FidFailureCode()); }

int32_t FidSeek(Fid& fid, int32_t offset, SeekOrigin origin) {
    const int32_t size = origin == SeekOrigin::kEnd ? FidSize(fid) : 0;
    const int32_t target = fid && size >= 0 ? SeekTarget(offset, origin, fid.position, size) : -1;
    FsSetError(MoveTo(fid, target));
    return target;
}

int32_t FidTell(const Fid& fid) {
    FsSetError(fid ? kOk : kFsTellFailed);
    return fid ? fid.position : -1;
}

int32_t FidSize(const Fid& fid) {
    const int64_t size = fid.file.Size();
    if (size < 0 || size > kMaxFileSize) return FsFail(kFsSeekFailed, -1);
    FsSetError(kOk);
    return static_cast<int32_t>(size);
}

Status FidSetSize(Fid&, int32_t) { return FsSetError(kOk); }

Status FidMapLastError() {
    switch (OsLastError()) {
        case OsError::kNone: return kOk;
        case OsError::kAccessDenied: return kFsAccessDenied;
        case OsError::kBadHandle: return kFsBadArgument;
        case OsError::kDiskFull: return kFsDiskFull;
        default: return kFsBadFormat;
    }
}

Status FidFailureCode() {
    const Status code = FidMapLastError();
    return code != kOk ? code : kFsFailed;
}

bool FidSelectDrive(std::string_view path) {
    return !path.empty() && IsAsciiLetter(path.front()) && OsSelectDrive(path.front());
}

int32_t SeekTarget(int32_t offset, SeekOrigin origin, int32_t position, int32_t size) {
    int64_t target = offset;
    switch (origin) {
        case SeekOrigin::kStart: break;
        case SeekOrigin::kCurrent: target += position; break;
        case SeekOrigin::kEnd: target += size; break;
        default: return -1;
    }
    return target >= 0 && target <= kMaxFileSize ? static_cast<int32_t>(target) : -1;
}
