/*
 * Implements DbFile on a Windows file handle that the object owns. Every read and write passes its
 * offset in an OVERLAPPED from At, so none relies on the handle's current position.
 */
#include <windows.h>

#include "dbase/db_file.h"

namespace {

// Splits the offset into two 32-bit halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
OVERLAPPED At(uint64_t offset) {
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset);
    place.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return place;
}

class WindowsFile final : public DbFile {
public:
    explicit WindowsFile(HANDLE handle) : handle_(handle) {}
    WindowsFile(const WindowsFile&) = delete;
    ~WindowsFile() override { CloseHandle(handle_); }

    uint64_t Size() const override {
        LARGE_INTEGER size;
        return GetFileSizeEx(handle_, &size) ? size.QuadPart : 0;
    }

    bool ReadAt(uint64_t offset, std::span<uint8_t> into) const override {
        // The handle is opened without FILE_FLAG_OVERLAPPED, so the call finishes before it
        // returns and this local may hold the offset.
        OVERLAPPED place = At(offset);
        DWORD done = 0;
        return into.empty() ||
               (ReadFile(handle_, into.data(), into.size(), &done, &place) && done == into.size());
    }

    bool WriteAt(uint64_t offset, ByteSpan bytes) override {
        OVERLAPPED place = At(offset);
        DWORD done = 0;
        return WriteFile(handle_, bytes.data(), bytes.size(), &done, &place) &&
               done == bytes.size();
    }

    bool Flush() override { return FlushFileBuffers(handle_); }

private:
    HANDLE handle_;
};

}  // namespace

std::unique_ptr<DbFile> DbFile::Open(const std::string& path, DbAccess access) {
    // Readers share with everyone, so that a table may be open in a database program meanwhile.
    const bool writing = access == DbAccess::kReadWrite;
    // A writer shares reading only, so a second writer cannot open the table at the same time;
    // OPEN_EXISTING makes a missing file an error.
    const HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ | (writing ? GENERIC_WRITE : 0),
                                      FILE_SHARE_READ | (writing ? 0 : FILE_SHARE_WRITE), nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileA reports failure with INVALID_HANDLE_VALUE, which is not null.
    return handle == INVALID_HANDLE_VALUE ? nullptr : std::make_unique<WindowsFile>(handle);
}
