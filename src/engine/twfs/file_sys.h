// The file store: one file on disk that holds any number of named internal files.
//
// A call that fails with null, -1 or false leaves its reason for FsGetError. Several threads may
// use one store, but each FsFile belongs to one at a time. Close a store's files before the store.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "bytes/bytes.h"
#include "engine/common/status.h"
#include "engine/twfs/fid.h"
#include "engine/twfs/fs_error.h"
#include "engine/twfs/moniker.h"

struct FileSys;
struct FsFile;

// Dropping a handle closes it, storing what was written, and leaves the thread's last code alone.
// Writers call FsCloseFile and FsCloseSystem instead, to learn whether that worked.
struct FsCloser {
    void operator()(FileSys* store) const;
    void operator()(FsFile* file) const;
};
using FileSysPtr = std::unique_ptr<FileSys, FsCloser>;
using FsFilePtr = std::unique_ptr<FsFile, FsCloser>;

// Flags of stores, internal files and B-trees. Those given at creation are stored.
inline constexpr uint8_t kFsReadWrite = 0;
inline constexpr uint8_t kFsWriteProtected = 1;  // writable by its creator, read-only ever after
inline constexpr uint8_t kFsReadOnly = 2;
inline constexpr uint8_t kFsDirectory = 4;  // the store's own directory
inline constexpr uint8_t kFsAligned = 32;   // its data is placed on a 2048-byte boundary
// Storing a file with kFsDeferHeader leaves the directory and the header for the next file stored
// without it, or for a flush of the store. It still writes the header and flushes the system's
// buffers where the disk would otherwise list as free a block that a file fills: when the file
// takes room that the header on disk lists as free, and when a block that it leaves lies past the
// used size that the header on disk gives.
inline constexpr uint8_t kFsDeferHeader = 64;

// Flags of FsFlushSystemEx.
inline constexpr unsigned kFsCloseDosFile = 1;  // the next read reopens it
inline constexpr unsigned kFsDropCache = 2;     // of the directory

// ---- Stores ----

FileSysPtr FsOpenSystem(const FileMoniker& moniker, uint8_t flags);

// An empty store, replacing any file of that name. A block size of 0 means 1024.
FileSysPtr FsCreateSystem(const FileMoniker& moniker, int16_t directoryBlockSize = 0);

// These write back the directory and the header, free the blocks that the directory on disk no
// longer names, and return the first failure. After a failure the disk keeps the last directory
// that was stored. Once a flush of the system's buffers has failed, the store writes nothing more:
// every change, flush and close fails with that code until the store is reopened, and so does every
// read, of files that no change touched too, since the system may have dropped pages that it would
// see. A store reopened in the same session reads what the system shows, which may hold writes that
// never reached the disk.
Status FsCloseSystem(FileSysPtr store);
Status FsFlushSystem(FileSys& store);
Status FsFlushSystemEx(FileSys& store, unsigned flags);

// Opens the file on disk again if a flush closed it.
bool FsReopen(FileSys& store);

// Deletes the file, but only when it is a store, marked unusable or not.
Status FsDestroySystem(const FileMoniker& moniker);

// True for a store that was marked unusable (magic 0): it no longer opens, but may be destroyed or
// replaced.
bool FsIsMarkedUnusable(const FileMoniker& moniker);

// ---- Reading ----

// Names are case-sensitive. A read-only store or file must be opened with kFsReadOnly.
FsFilePtr FsOpenFile(FileSys& store, std::string_view name, uint8_t flags);
bool FsFileExists(FileSys& store, std::string_view name);

// Bytes read, fewer at the end of the file, or -1. Advances the position.
int32_t FsReadFile(FsFile& file, std::span<uint8_t> buffer);

// A seek and a read that must fill the buffer: a short read is kFsBadFormat.
Status FsReadExactly(FsFile& file, int64_t offset, std::span<uint8_t> buffer);

// Opens, reads and closes.
std::optional<Bytes> FsReadWholeFile(FileSys& store, std::string_view name);

// The new position, which may lie past the end, or -1.
int32_t FsSeekFile(FsFile& file, int32_t offset, SeekOrigin origin = SeekOrigin::kStart);
int32_t FsTell(const FsFile& file);
bool FsAtEnd(const FsFile& file);

// Never more than the file on disk holds, so it is a safe bound for allocations.
int32_t FsFileSize(const FsFile& file);

// ---- Writing ----
// A file being written lives in a temporary file until it is closed or flushed.

// A file that already has this name is replaced when the new one is stored.
FsFilePtr FsCreateFile(FileSys& store, std::string_view name, uint8_t flags = kFsReadWrite);

// Bytes written, or -1. A gap left by seeking past the end reads as zeros.
int32_t FsWriteFile(FsFile& file, ByteSpan data);

// Growing fills with zeros.
bool FsSetFileSize(FsFile& file, int32_t size);

// Creates, writes and closes.
Status FsWriteWholeFile(FileSys& store, std::string_view name, ByteSpan data,
                        uint8_t flags = kFsReadWrite);

// Both store a file that was written; a flush keeps it open. In a kFsAligned file, the byte at
// `headerSize` is the one that lands on the boundary. When storing fails, nothing of it takes
// effect later: the store keeps the file as it was or, when it cannot tell what reached the disk,
// refuses changes until it is reopened.
Status FsCloseFile(FsFilePtr file, int32_t headerSize = 0);
Status FsFlushFile(FsFile& file, int32_t headerSize = 0);

// A flush that also closes the file, leaving `file` null, when `free` is set or storing fails.
Status FsCloseFileEx(FsFilePtr& file, bool free, int32_t headerSize = 0);

// Closes without storing.
Status FsAbandonFile(FsFilePtr file);

// The file's block is freed by the next flush, once the directory without the name is on disk.
Status FsUnlinkFile(FileSys& store, std::string_view name);

// kFsKeyExists when the new name is taken.
Status FsRenameFile(FileSys& store, std::string_view oldName, std::string_view newName);

// Called with 0 between the pieces of a copy; any other answer than 0 cancels it.
using FsPollCallback = int (*)(int);

// Copies the file at `path` into the store. A failed import leaves the store's files as they were.
Status FsImportFile(std::string_view name, FileSys& store, std::string_view path,
                    int32_t headerSize, uint8_t flags, FsPollCallback poll, bool replace);

// FsImportFile that refuses a name that is taken.
Status FsAddFile(FileSys& store, std::string_view name, std::string_view path,
                 int32_t headerSize = 0, uint8_t flags = kFsReadWrite,
                 FsPollCallback poll = nullptr);
