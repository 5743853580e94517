// The one file handle of the full-text modules, over a store, an internal file or a plain file.
//
// A name may be a store's path, "!" and an internal file's name. Every ErrorRecord may be null.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "bytes/bytes.h"
#include "engine/common/error_record.h"
#include "engine/common/fts_status.h"
#include "engine/twfs/file_sys.h"

enum class FtsFileKind {
    kWrapper = 0,  // around a store that the caller keeps open
    kStore = 1,
    kInternal = 2,
    kPlain = 3,
};

// Dropping the handle closes the file; writers call FtsFileClose to learn whether that worked.
struct FtsFile;
struct FtsFileCloser {
    void operator()(FtsFile* file) const;
};
using FtsFilePtr = std::unique_ptr<FtsFile, FtsFileCloser>;

// Null for a null store, so that "a store or none" can be passed straight on to FtsFileOpen.
FtsFilePtr FtsFileWrapSystem(FileSys* store, ErrorRecord* error);
inline void FtsFileFreeWrapper(FtsFilePtr) {}

// Null on failure. `store` and `defaultName` matter only for kInternal:
// - when `*store` is a store or a wrapper, `name` (`defaultName` if empty) is looked up in it;
// - otherwise `name` is split at "!" and the store that it names is opened and handed back in
//   `*store`, which must outlive the file. With a null `store` the file itself keeps it.
FtsFilePtr FtsFileOpen(FtsFilePtr* store, std::string_view name, std::string_view defaultName,
                       FtsFileKind kind, bool write, ErrorRecord* error);

// As FtsFileOpen, but makes a new, empty file, and for kInternal the store too when it is missing.
FtsFilePtr FtsFileCreate(FtsFilePtr* store, std::string_view name, std::string_view defaultName,
                         FtsFileKind kind, ErrorRecord* error);

Status FtsFileClose(FtsFilePtr file);

// `callback` is asked before every read, write and seek.
void FtsFileSetCallback(FtsFile* file, AbortCallback callback, uintptr_t data);

// Asks the callback what a read would, for bytes that the caller kept from an earlier read. Success
// clears the record's code.
Status FtsFileAskCallback(FtsFile* file, ErrorRecord* error);

// Bytes read, fewer at the end of the file, or -1. Success clears the record's code.
int32_t FtsFileReadAt(FtsFile* file, std::span<uint8_t> buffer, int32_t offset, ErrorRecord* error);
int32_t FtsFileRead(FtsFile* file, std::span<uint8_t> buffer, ErrorRecord* error);

// 0 or -1. Only a plain file can seek.
int32_t FtsFileSeek(FtsFile* file, int32_t offset, ErrorRecord* error);

// The size of an internal or plain file, else 0: the bound for lengths read from it.
int32_t FtsFileSize(const FtsFile* file);

Status FtsFileWriteAt(FtsFile* file, ByteSpan data, int32_t offset);
Status FtsFileWrite(FtsFile* file, ByteSpan data);

// Deletes a plain file; kFtsFailed when it cannot.
Status FtsFileDelete(std::string_view path);

// kOk when `kind` is kStore and the file opens as one.
Status FtsEnsureStore(std::string_view path, FtsFileKind kind);

// Views into the arguments.
struct FtsSubfileName {
    std::string_view path;
    std::string_view internalName;
};
FtsSubfileName FtsSplitSubfileName(std::string_view name, std::string_view defaultName);
bool FtsHasSubfileName(std::string_view name);

// The full-text code for a file-store code.
Status FtsMapFsError(Status code);
