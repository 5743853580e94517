// File ids: plain files with a position, reporting failure in the file store's codes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "bytes/bytes.h"
#include "engine/common/status.h"
#include "engine/os/os.h"
#include "engine/twfs/moniker.h"

enum class SeekOrigin { kStart = 0, kCurrent = 1, kEnd = 2 };

// Closes itself. False when it is not open.
struct Fid {
    explicit operator bool() const { return file.IsOpen(); }

    OsFile file;
    int32_t position = 0;
};

// Both give a closed id on failure. Creating with kRead access leaves a read-only file behind.
Fid FidOpen(const FileMoniker& moniker, OsAccess access, OsSharing sharing);
Fid FidCreate(const FileMoniker& moniker, OsAccess access = OsAccess::kReadWrite);
Status FidClose(Fid& fid);
Status FidDelete(const FileMoniker& moniker);

// Bytes moved, or -1. Both advance the position.
int32_t FidRead(Fid& fid, std::span<uint8_t> buffer);
int32_t FidWrite(Fid& fid, ByteSpan data);

// A seek and a transfer that must be whole: a short read is kFsBadFormat.
Status FidReadExactly(Fid& fid, int64_t offset, std::span<uint8_t> buffer);
Status FidWriteExactly(Fid& fid, int64_t offset, ByteSpan data);

// Waits until the system has put the writes so far on the disk.
Status FidFlush(Fid& fid);

// Each gives -1 on failure; files end at 2 GB.
int32_t FidSeek(Fid& fid, int32_t offset, SeekOrigin origin);
int32_t FidTell(const Fid& fid);
int32_t FidSize(const Fid& fid);

// Files never shrink: this reports success and changes nothing.
Status FidSetSize(Fid& fid, int32_t size);

// The store's code for the system's last error.
Status FidMapLastError();

// The same after a call that is known to have failed: never kOk.
Status FidFailureCode();

// Makes the drive named by the first letter of `path` the current one.
bool FidSelectDrive(std::string_view path);

// The position that a seek leads to, or -1 when it is out of range or the origin is unknown.
int32_t SeekTarget(int32_t offset, SeekOrigin origin, int32_t position, int32_t size);
