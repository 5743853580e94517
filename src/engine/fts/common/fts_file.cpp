/*
 * Puts one handle over stores, internal files and plain files, with shared paths for opening,
 * reading and writing. Open and create meet in Open, which fills a new handle by its kind and
 * turns a failing status into null and an error code. Reads, writes and seeks first pass Admit,
 * which asks the callback and turns stores away; then they move to the offset, if one is given,
 * and use the internal or plain handle. An internal file needs its store open as long as it lives,
 * so OpenInternal also settles who owns that store.
 */
#include "engine/fts/common/fts_file.h"

// Of the three handles, only the one of its kind is set. The members close from the last up.
struct FtsFile {
    FtsFileKind kind = FtsFileKind::kWrapper;
    AbortCallback callback = nullptr;
    uintptr_t callbackData = 0;

    FileSys* store = nullptr;  // kWrapper and kStore
    // Declared before `internal` so that it is destroyed after it: an internal file must close
    // while its store is still open.
    FileSysPtr ownStore;       // kStore, and kInternal when no caller took its store
    FsFilePtr internal;
    Fid plain;
};

namespace {

constexpr char kSubfileMark = '!';

enum class Mode { kRead, kWrite, kCreate };

uint8_t StoreFlags(Mode mode) { return mode == Mode::kRead ? kFsReadOnly : kFsReadWrite; }

// A missing file is reported as missing only to readers; writing and creating report that it could
// not be made.
Status MissingCode(Mode mode) { return mode == Mode::kRead ? kFtsNotExist : kFtsCannotCreate; }

// These two store codes depend on the mode, which FtsMapFsError does not know: kFsNotFound becomes
// kFtsNotExist for a reader but kFtsCannotCreate for a writer.
Status LastStoreError(Mode mode) {
    const Status code = FsGetError();
    return code == kFsNotFound || code == kFsCannotCreate ? MissingCode(mode) : FtsMapFsError(code);
}

FtsFilePtr NewFile(FtsFileKind kind) { return FtsFilePtr(new FtsFile{.kind = kind}); }

bool IsMarkedUnusable(std::string_view path) {
    const std::optional<FileMoniker> moniker = FmFromPath(path);
    return moniker && FsIsMarkedUnusable(*moniker);
}

// A path that gives no moniker counts as missing. Existence is checked first unless the store is
// to be created.
Status OpenStore(FtsFile& file, std::string_view path, Mode mode) {
    const std::optional<FileMoniker> moniker = FmFromPath(path);
    if (!moniker || (mode != Mode::kCreate && !FmExists(*moniker))) return MissingCode(mode);
    file.ownStore =
        mode == Mode::kCreate ? FsCreateSystem(*moniker) : FsOpenSystem(*moniker, StoreFlags(mode));
    // OpenInternal looks only at this pointer, so an opened store and a wrapper serve it alike.
    file.store = file.ownStore.get();
    return file.store ? kOk : LastStoreError(mode);
}

Status OpenInStore(FtsFile& file, FileSys& store, std::string_view name, Mode mode) {
    if (name.empty()) return kFtsBadArgument;
    file.internal = mode == Mode::kCreate ? FsCreateFile(store, name)
                                          : FsOpenFile(store, name, StoreFlags(mode));
    return file.internal ? kOk : LastStoreError(mode);
}

Status OpenInternal(FtsFile& file, FtsFilePtr* store, std::string_view name,
                    std::string_view defaultName, Mode mode) {
    if (store && *store) {
        // Internal and plain files leave `store` null, even an internal file that owns its store,
        // so neither can act as the container.
        if (!(*store)->store) return kFtsInconsistent;
        // The name is not split here: in a store that is already open, a "!" stays part of the
        // internal name.
        return OpenInStore(file, *(*store)->store, name.empty() ? defaultName : name, mode);
    }
    const FtsSubfileName parts = FtsSplitSubfileName(name, defaultName);
    // "!words" stops here for want of a path. "a.bin!" gets past, and its empty internal name
    // fails in OpenInStore once the store is open.
    if (parts.path.empty()) return kFtsBadArgument;
    // Only a missing store, or one marked unusable, is created anew: one that will not open for
    // another reason may still be worth keeping.
    const bool keepStore = mode == Mode::kCreate && OsFileExists(std::string(parts.path)) &&
                           !IsMarkedUnusable(parts.path);
    FtsFilePtr opened = NewFile(FtsFileKind::kStore);
    // Only the store is opened differently when it is kept; `mode` is unchanged, so the internal
    // file below is still created.
    if (const Status status = OpenStore(*opened, parts.path, keepStore ? Mode::kWrite : mode))
        return status;
    if (const Status status = OpenInStore(file, *opened->store, parts.internalName, mode))
        return status;
    // Handed over only after both opens worked. On failure `*store` stays as it was, and the new
    // store closes with `opened`.
    if (store) {
        *store = std::move(opened);
    } else {
        file.ownStore = std::move(opened->ownStore);
    }
    return kOk;
}

Status OpenPlain(FtsFile& file, std::string_view path, Mode mode) {
    if (const std::optional<FileMoniker> moniker = FmFromPath(path)) {
        file.plain = mode == Mode::kRead ? FidOpen(*moniker, OsAccess::kRead, OsSharing::kDenyNone)
                                         : FidCreate(*moniker);
    }
    return file.plain ? kOk : MissingCode(mode);
}

// A failed open closes whatever was already opened when `file` goes out of scope. Success leaves
// the record untouched, unlike a read, which clears its code.
FtsFilePtr Open(FtsFilePtr* store, std::string_view name, std::string_view defaultName,
                FtsFileKind kind, Mode mode, ErrorRecord* error) {
    FtsFilePtr file = NewFile(kind);
    Status status = kOk;
    if (kind == FtsFileKind::kInternal) {
        status = OpenInternal(*file, store, name, defaultName, mode);
    } else if (name.empty()) {
        status = kFtsBadArgument;
    } else if (kind == FtsFileKind::kStore) {
        status = OpenStore(*file, name, mode);
    } else if (kind == FtsFileKind::kPlain) {
        status = OpenPlain(*file, name, mode);
    }
    if (status == kOk) return file;
    ErrorSetHere(error, status);
    return nullptr;
}

// What comes before every read, write and seek.
Status Admit(const FtsFile& file, ErrorRecord* error) {
    // Gives the callback a record to write to even when the caller passed none.
    ErrorRecord unused;
    const Status status =
        file.callback ? file.callback(file.callbackData, error ? error : &unused) : kOk;
    // The callback is asked even for a store, and its refusal takes precedence over
    // kFtsInconsistent.
    return status == kOk && file.kind == FtsFileKind::kStore ? kFtsInconsistent : status;
}

Status Seek(FtsFile& file, std::optional<int32_t> offset) {
    // Without an offset the current position is kept. A wrapper has neither handle and must leave
    // before the calls below.
    if (!offset || file.kind == FtsFileKind::kWrapper) return kOk;
    const int32_t reached = file.internal ? FsSeekFile(*file.internal, *offset)
                                          : FidSeek(file.plain, *offset, SeekOrigin::kStart);
    return reached >= 0 ? kOk : kFtsSeekFailed;
}

// Sets the code on success too, which clears an older one. `result` counts only on success; every
// failure comes out as -1.
int32_t Report(ErrorRecord* error, Status status, int32_t result) {
    ErrorSetHere(error, status);
    return status == kOk ? result : -1;
}

int32_t Read(FtsFile* file, std::span<uint8_t> buffer, std::optional<int32_t> offset,
             ErrorRecord* error) {
    Status status = file ? Admit(*file, error) : kFtsNoFile;
    if (status == kOk) status = Seek(*file, offset);
    // A wrapper reads as an empty file, with 0 bytes and no error, but a refusal by its callback
    // still gives -1.
    if (status != kOk || file->kind == FtsFileKind::kWrapper) return Report(error, status, 0);
    const int32_t read =
        file->internal ? FsReadFile(*file->internal, buffer) : FidRead(file->plain, buffer);
    return Report(error, read >= 0 ? kOk : kFtsReadFailed, read);
}

// Takes no record, so the status is the only report. A null file gives kFtsBadArgument here, where
// a read gives kFtsNoFile.
Status Write(FtsFile* file, ByteSpan data, std::optional<int32_t> offset) {
    if (!file) return kFtsBadArgument;
    if (const Status status = Admit(*file, nullptr)) return status;
    if (file->kind == FtsFileKind::kWrapper) return kFtsInconsistent;
    if (const Status status = Seek(*file, offset)) return status;
    const int32_t written =
        file->internal ? FsWriteFile(*file->internal, data) : FidWrite(file->plain, data);
    // A short write and an outright failure are both reported as a full disk.
    return written == std::ssize(data) ? kOk : kFtsDiskFull;
}

}  // namespace

void FtsFileCloser::operator()(FtsFile* file) const { delete file; }

FtsFilePtr FtsFileWrapSystem(FileSys* store, ErrorRecord*) {
    return FtsFilePtr(store ? new FtsFile{.store = store} : nullptr);
}

FtsFilePtr FtsFileOpen(FtsFilePtr* store, std::string_view name, std::string_view defaultName,
                       FtsFileKind kind, bool write, ErrorRecord* error) {
    return Open(store, name, defaultName, kind, write ? Mode::kWrite : Mode::kRead, error);
}

FtsFilePtr FtsFileCreate(FtsFilePtr* store, std::string_view name, std::string_view defaultName,
                         FtsFileKind kind, ErrorRecord* error) {
    return Open(store, name, defaultName, kind, Mode::kCreate, error);
}

Status FtsFileClose(FtsFilePtr file) {
    if (!file) return kFtsNoFile;
    if (file->plain) return FtsMapFsError(FidClose(file->plain));
    // The internal file closes before the store that holds it. The store is closed even if that
    // fails, and the first failure is the one returned.
    const Status stored = file->internal ? FsCloseFile(std::move(file->internal)) : kOk;
    const Status closed = file->ownStore ? FsCloseSystem(std::move(file->ownStore)) : kOk;
    return FtsMapFsError(stored != kOk ? stored : closed);
}

// The callback belongs to this handle alone; files opened through a store or wrapper do not
// inherit it.
void FtsFileSetCallback(FtsFile* file, AbortCallback callback, uintptr_t data) {
    if (!file) return;
    file->callback = callback;
    file->callbackData = data;
}

Status FtsFileAskCallback(FtsFile* file, ErrorRecord* error) {
    return ErrorSetHere(error, file ? Admit(*file, error) : kFtsNoFile);
}

int32_t FtsFileReadAt(FtsFile* file, std::span<uint8_t> buffer, int32_t offset,
                      ErrorRecord* error) {
    return Read(file, buffer, offset, error);
}

int32_t FtsFileRead(FtsFile* file, std::span<uint8_t> buffer, ErrorRecord* error) {
    return Read(file, buffer, std::nullopt, error);
}

int32_t FtsFileSeek(FtsFile* file, int32_t offset, ErrorRecord* error) {
    Status status = file ? Admit(*file, error) : kFtsNoFile;
    // An internal file is positioned only by the offset of a read or write. On a wrapper the seek
    // succeeds and does nothing.
    if (status == kOk) status = file->internal ? kFtsInconsistent : Seek(*file, offset);
    return Report(error, status, 0);
}

int32_t FtsFileSize(const FtsFile* file) {
    if (file && file->internal) return FsFileSize(*file->internal);
    // A negative size becomes 0, so that callers can use the result as a limit.
    return file && file->plain ? std::max(FidSize(file->plain), 0) : 0;
}

Status FtsFileWriteAt(FtsFile* file, ByteSpan data, int32_t offset) {
    return Write(file, data, offset);
}

Status FtsFileWrite(FtsFile* file, ByteSpan data) { return Write(file, data, std::nullopt); }

Status FtsFileDelete(std::string_view path) {
    return OsRemoveFile(std::string(path)) ? kOk : kFtsFailed;
}

Status FtsEnsureStore(std::string_view path, FtsFileKind kind) {
    if (kind != FtsFileKind::kStore) return kFtsInconsistent;
    // The temporary handle lives to the end of this statement, so the store is closed again on
    // return.
    return OpenStore(*NewFile(kind), path, Mode::kRead);
}

FtsSubfileName FtsSplitSubfileName(std::string_view name, std::string_view defaultName) {
    // Only the first mark splits: "a.bin!b!c" gives "a.bin" and "b!c". The default stands in when
    // there is no mark, not when nothing follows it.
    const size_t mark = name.find(kSubfileMark);
    if (mark == std::string_view::npos) return {.path = name, .internalName = defaultName};
    return {.path = name.substr(0, mark), .internalName = name.substr(mark + 1)};
}

bool FtsHasSubfileName(std::string_view name) {
    return name.find(kSubfileMark) != std::string_view::npos;
}

Status FtsMapFsError(Status code) {
    switch (code) {
        case kOk: return kOk;
        case kFsFailed: return kFtsFailed;
        case kFsKeyExists: return kFtsFileNotFound;
        case kFsNotFound: return kFtsNotExist;
        case kFsBadFormat:
        case kFsMissingHandle: return kFtsBadFormat;
        case kFsBadArgument:
        case kFsUnsupported: return kFtsBadArgument;
        case kFsOutOfMemory: return kFtsOutOfMemory;
        case kFsAccessDenied: return kFtsReadOnly;
        case kFsBadVersion: return kFtsBadVersion;
        case kFsDiskFull: return kFtsDiskFull;
        // Two codes that the store reserves, and never sets.
        case 13: return kFtsNoCharTable;
        case 15: return kFtsTooManyNodes;
        // Codes with no counterpart end here, kFsCannotCreate among them unless LastStoreError
        // caught it first.
        default: return kFtsInconsistent;
    }
}
