// All that the engine asks of the operating system. os_windows.cpp is what ships; os_posix.cpp lets
// the engine run natively under sanitizers and fuzzers.
//
// Paths may use either slash and any letter case on both platforms.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// Why the calling thread's last failed call failed.
enum class OsError { kNone, kNotFound, kAccessDenied, kBadHandle, kDiskFull, kOutOfMemory, kOther };
OsError OsLastError();

// ---- Files ----

enum class OsAccess { kRead = 1, kWrite = 2, kReadWrite = 3 };

// What others may do with an open file. Only Windows enforces it.
enum class OsSharing { kExclusive = 0, kDenyWrite = 1, kDenyRead = 2, kDenyNone = 3 };

// An open file. It has no position of its own: every transfer names its offset.
class OsFile {
public:
    OsFile() = default;
    OsFile(OsFile&& other) noexcept : handle_(std::exchange(other.handle_, kClosed)) {}
    OsFile& operator=(OsFile other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~OsFile() {
        if (IsOpen()) Close();
    }

    // Both give a closed file on failure. Create empties a file that exists and opens it for
    // reading and writing; `readOnly` is the attribute that it is left with.
    static OsFile Open(const std::string& path, OsAccess access, OsSharing sharing);
    static OsFile Create(const std::string& path, bool readOnly = false);

    bool IsOpen() const { return handle_ != kClosed; }

    // The number of bytes moved, or -1. A read is short only at the end of the file.
    int64_t ReadAt(int64_t offset, std::span<uint8_t> buffer) const;
    int64_t WriteAt(int64_t offset, std::span<const uint8_t> data) const;

    // -1 on failure.
    int64_t Size() const;

    // Returns once the system has put every completed write on the disk. Writes may reach the disk
    // in any order otherwise.
    bool Flush() const;

    // The file counts as closed afterwards even when this fails.
    bool Close();

private:
    static constexpr intptr_t kClosed = -1;
    explicit OsFile(intptr_t handle) : handle_(handle) {}

    intptr_t handle_ = kClosed;
};

// False for a folder.
bool OsFileExists(const std::string& path);
bool OsRemoveFile(const std::string& path);

// In 100-nanosecond steps since 1601, as a FILETIME counts.
std::optional<uint64_t> OsLastWriteTime(const std::string& path);

// Creates an empty file with a new name in the temporary folder, and returns its path.
std::optional<std::string> OsMakeTempFile(const std::string& prefix);

// ---- Paths and folders ----

extern const char kOsPathSeparator;

std::optional<std::string> OsFullPath(const std::string& path);
std::string OsUpperCase(std::string text);

// A name as the system's file calls read it: in UTF-16, from the ANSI code page, in which one
// character may take two bytes. None when its bytes are not whole characters of that code page: a
// lead byte at the end or before a byte that cannot follow it, or a byte that the code page leaves
// undefined. The file calls read those otherwise than a conversion does: they drop a lead byte at
// the end. The native build has no code page: each byte is the character of its value.
std::optional<std::u16string> OsWideName(std::string_view name);

// Whether `byte` starts a character of two bytes in the system's ANSI code page. Never in the
// native build.
bool OsIsLeadByte(char byte);

std::optional<std::string> OsCurrentFolder();
bool OsSetCurrentFolder(const std::string& folder);
bool OsSelectDrive(char letter);

// The path of the program or library that this code is linked into.
std::optional<std::string> OsOwnModulePath();

// The Windows directory; POSIX has none.
std::optional<std::string> OsWindowsFolder();

// Looks for a file where the system looks for programs.
std::optional<std::string> OsSearchPath(const std::string& name);

// ---- Libraries ----

// An HMODULE on Windows.
using OsModule = void*;

// Loads without showing the system's error box; null on failure. The caller frees the library.
OsModule OsLoadModule(const std::string& path);
void OsFreeModule(OsModule module);

// Runs `work` under the hourglass cursor.
void OsWithWaitCursor(const std::function<void()>& work);

// ---- Threads and locks ----

using OsThreadId = uintptr_t;
OsThreadId OsCurrentThread();

// Runs `work` on a new thread, which nobody joins. `work` must not throw.
bool OsStartThread(std::function<void()> work);

// A lock that its holder may take again.
class OsMutex {
public:
    OsMutex();
    ~OsMutex();

    void Lock();
    void Unlock();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

class OsLock {
public:
    explicit OsLock(OsMutex& mutex) : mutex_(mutex) { mutex_.Lock(); }
    OsLock(const OsLock&) = delete;
    OsLock& operator=(const OsLock&) = delete;
    ~OsLock() { mutex_.Unlock(); }

private:
    OsMutex& mutex_;
};

// Holds threads back while it is shut, as it is at first.
class OsGate {
public:
    OsGate();
    ~OsGate();

    void Open();
    void Shut();
    void WaitUntilOpen();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};
