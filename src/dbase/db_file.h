// All that the dBASE layer needs of the operating system, with one implementation per platform.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "bytes/bytes.h"

enum class DbAccess { kRead, kReadWrite };

// An existing file, open until destruction. Reads and writes succeed whole or return false.
class DbFile {
public:
    // Null when the file cannot be opened. kRead needs no right to write to the file or its folder.
    static std::unique_ptr<DbFile> Open(const std::string& path, DbAccess access);
    virtual ~DbFile() = default;

    virtual uint64_t Size() const = 0;
    virtual bool ReadAt(uint64_t offset, std::span<uint8_t> into) const = 0;
    virtual bool WriteAt(uint64_t offset, ByteSpan bytes) = 0;
    // Returns once what was written is on the disk.
    virtual bool Flush() = 0;
};
