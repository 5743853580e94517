// The engine's view of Windows.
#include <windows.h>

#include <process.h>

#include <new>

#include "engine/common/ascii.h"
#include "engine/os/os.h"
#include "engine/os/write_fault.h"

namespace {

HANDLE AsHandle(intptr_t file) { return reinterpret_cast<HANDLE>(file); }

intptr_t OpenHandle(const std::string& path, DWORD access, DWORD sharing, DWORD disposition,
                    DWORD attributes) {
    return reinterpret_cast<intptr_t>(
        CreateFileA(path.c_str(), access, sharing, nullptr, disposition, attributes, nullptr));
}

DWORD AccessBits(OsAccess access) {
    // The two tests overlap on purpose: kReadWrite passes both and gets both rights.
    return (access != OsAccess::kWrite ? GENERIC_READ : 0) |
           (access != OsAccess::kRead ? GENERIC_WRITE : 0);
}

DWORD SharingBits(OsSharing sharing) {
    // The engine names what others are denied while Windows wants what they are allowed, so the
    // bits look reversed: kDenyWrite leaves others reading. The default shares nothing.
    switch (sharing) {
        case OsSharing::kDenyWrite: return FILE_SHARE_READ;
        case OsSharing::kDenyRead: return FILE_SHARE_WRITE;
        case OsSharing::kDenyNone: return FILE_SHARE_READ | FILE_SHARE_WRITE;
        default: return 0;
    }
}

// Gives ReadFile and WriteFile their position, split into two 32-bit halves: offset 4,294,967,808
// becomes OffsetHigh 1 and Offset 512.
OVERLAPPED At(int64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

// For the calls that fill a path buffer and return the length, or 0, or the size that they need.
template <typename Call>
std::optional<std::string> AskForPath(Call call) {
    char path[MAX_PATH];
    const DWORD length = call(path);
    // A length that fits is below MAX_PATH, since the terminating null needs a place too. MAX_PATH
    // or more means that the path was cut short or not written, so the buffer must not be used.
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return std::string(path, length);
}

unsigned __stdcall RunThread(void* argument) {
    // Takes over the function that OsStartThread allocated, so it is freed on this thread, with
    // what it captured, after the work is done.
    const std::unique_ptr<std::function<void()>> work(
        static_cast<std::function<void()>*>(argument));
    (*work)();
    return 0;
}

}  // namespace

OsError OsLastError() {
    // The error code belongs to the calling thread and later calls may replace it, so ask on the
    // same thread right after the failure.
    switch (GetLastError()) {
        case ERROR_SUCCESS: return OsError::kNone;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return OsError::kNotFound;
        case ERROR_ACCESS_DENIED: return OsError::kAccessDenied;
        case ERROR_INVALID_HANDLE: return OsError::kBadHandle;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return OsError::kDiskFull;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return OsError::kOutOfMemory;
        default: return OsError::kOther;
    }
}

OsFile OsFile::Open(const std::string& path, OsAccess access, OsSharing sharing) {
    return OsFile(OpenHandle(path, AccessBits(access), SharingBits(sharing), OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL));
}

OsFile OsFile::Create(const std::string& path, bool readOnly) {
    // CREATE_ALWAYS empties an existing file. The read-only attribute binds later opens, while the
    // handle returned here can still write.
    return OsFile(OpenHandle(path, AccessBits(OsAccess::kReadWrite),
                             SharingBits(OsSharing::kDenyNone), CREATE_ALWAYS,
                             readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL));
}

int64_t OsFile::ReadAt(int64_t offset, std::span<uint8_t> buffer) const {
    OVERLAPPED at = At(offset);
    DWORD moved = 0;
    if (ReadFile(AsHandle(handle_), buffer.data(), buffer.size(), &moved, &at)) return moved;
    // With an explicit position, a read that starts at or past the end fails with this code. It
    // counts as 0 bytes, so the end of the file is not an error; a read that starts before the end
    // just comes back short.
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

int64_t OsFile::WriteAt(int64_t offset, std::span<const uint8_t> data) const {
    OVERLAPPED at = At(offset);
    DWORD moved = 0;
    if (const std::optional<size_t> torn = WriteFault::FailsNextWrite(offset, data.size())) {
        // Puts the surviving front part on the file. Its own result doesn't matter, since the
        // write is reported as failed either way.
        if (*torn > 0) WriteFile(AsHandle(handle_), data.data(), *torn, &moved, &at);
        // Comes after WriteFile, which may set an error code of its own.
        SetLastError(ERROR_DISK_FULL);
        return -1;
    }
    if (!WriteFile(AsHandle(handle_), data.data(), data.size(), &moved, &at)) return -1;
    // Reached only when WriteFile succeeded, so the watch hears of neither failed nor torn writes.
    WriteWatch::Wrote(offset, data.size());
    return moved;
}

bool OsFile::Flush() const {
    // Leaves before FlushFileBuffers, so the failed flush has no effect on the disk and the watch
    // isn't told.
    if (FlushFault::FailsNextFlush()) {
        SetLastError(ERROR_IO_DEVICE);
        return false;
    }
    const bool flushed = FlushFileBuffers(AsHandle(handle_));
    if (flushed) WriteWatch::Flushed();
    return flushed;
}

int64_t OsFile::Size() const {
    LARGE_INTEGER size;
    return GetFileSizeEx(AsHandle(handle_), &size) ? size.QuadPart : -1;
}

// IsOpen is tested first, so closing twice returns false without passing a stale handle to
// Windows.
bool OsFile::Close() { return IsOpen() && CloseHandle(AsHandle(std::exchange(handle_, kClosed))); }

bool OsFileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    // For a folder the attribute call succeeds, so the reason for answering false has to be set by
    // hand.
    SetLastError(ERROR_FILE_NOT_FOUND);
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool OsRemoveFile(const std::string& path) { return DeleteFileA(path.c_str()); }

std::optional<uint64_t> OsLastWriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &info)) return std::nullopt;
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    return uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32 | info.ftLastWriteTime.dwLowDateTime;
}

std::optional<std::string> OsMakeTempFile(const std::string& prefix) {
    // Falls back to the current folder if Windows names no temporary one.
    const std::string folder =
        AskForPath([](char* path) { return GetTempPathA(MAX_PATH, path); }).value_or(".");
    char path[MAX_PATH];
    // The 0 makes Windows pick a unique number and create the empty file, so the name is taken at
    // once. Only the first three characters of the prefix are used.
    if (GetTempFileNameA(folder.c_str(), prefix.c_str(), 0, path) == 0) return std::nullopt;
    return path;
}

const char kOsPathSeparator = '\\';

std::optional<std::string> OsFullPath(const std::string& path) {
    return AskForPath(
        [&](char* full) { return GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr); });
}

std::string OsUpperCase(std::string text) {
    // Converts in place by the system's language settings, so letters beyond ASCII can change as
    // well.
    CharUpperBuffA(text.data(), text.size());
    return text;
}

std::optional<std::u16string> OsWideName(std::string_view name) {
    // MultiByteToWideChar treats a length of 0 as an error, so an empty name would otherwise look
    // invalid.
    if (name.empty()) return std::u16string();
    const int size =
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, name.data(), name.size(), nullptr, 0);
    if (size <= 0) return std::nullopt;
    std::u16string wide(size, u'\0');
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, name.data(), name.size(),
                        reinterpret_cast<wchar_t*>(wide.data()), size);
    return wide;
}

// After a lead byte, the next byte belongs to the same character. In some code pages that second
// byte can equal a backslash, so a scan for separators must step over it.
bool OsIsLeadByte(char byte) { return IsDBCSLeadByte(static_cast<BYTE>(byte)); }

std::optional<std::string> OsCurrentFolder() {
    return AskForPath([](char* path) { return GetCurrentDirectoryA(MAX_PATH, path); });
}

bool OsSetCurrentFolder(const std::string& folder) { return SetCurrentDirectoryA(folder.c_str()); }

bool OsSelectDrive(char letter) {
    const std::string drive{AsciiUpper(letter), ':'};
    // Already being on the drive counts as success and leaves the folder alone: in C:\GAMES, 'c'
    // changes nothing. Otherwise "D:" without a backslash selects that drive's own current folder.
    return OsUpperCase(OsCurrentFolder().value_or("")).starts_with(drive) ||
           OsSetCurrentFolder(drive);
}

std::optional<std::string> OsOwnModulePath() {
    HMODULE module = nullptr;
    constexpr DWORD kByAddress =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    // Looks up the module that holds this constant, so code built into a DLL finds the DLL and not
    // the program that loaded it. The reference count is unchanged, so nothing has to be freed.
    if (!GetModuleHandleExA(kByAddress, &kOsPathSeparator, &module)) return std::nullopt;
    return AskForPath([&](char* path) { return GetModuleFileNameA(module, path, MAX_PATH); });
}

std::optional<std::string> OsWindowsFolder() {
    return AskForPath([](char* path) { return GetWindowsDirectoryA(path, MAX_PATH); });
}

std::optional<std::string> OsSearchPath(const std::string& name) {
    const auto found = AskForPath([&](char* path) {
        return SearchPathA(nullptr, name.c_str(), nullptr, MAX_PATH, path, nullptr);
    });
    // The search can also turn up a folder of that name, which OsFileExists rejects.
    return found && OsFileExists(*found) ? found : std::nullopt;
}

OsModule OsLoadModule(const std::string& path) {
    // Keeps Windows from showing its own error boxes during the load. The mode holds for the whole
    // process, so it is put back afterwards.
    const UINT previousMode = SetErrorMode(SEM_NOOPENFILEERRORBOX | SEM_FAILCRITICALERRORS);
    const HMODULE module = LoadLibraryA(path.c_str());
    // Saved because restoring the mode may overwrite it, and OsLastError should tell why the load
    // failed.
    const DWORD reason = GetLastError();
    SetErrorMode(previousMode);
    SetLastError(reason);
    return module;
}

void OsFreeModule(OsModule module) { FreeLibrary(static_cast<HMODULE>(module)); }

void OsWithWaitCursor(const std::function<void()>& work) {
    // The destructor restores the cursor, so it comes back even if the work throws.
    const struct WaitCursor {
        ~WaitCursor() { SetCursor(previous); }
        HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    } waitCursor;
    work();
}

OsThreadId OsCurrentThread() { return GetCurrentThreadId(); }

bool OsStartThread(std::function<void()> work) {
    // The thread takes a single pointer, so the function moves to the heap. If no thread starts,
    // this owner frees it.
    auto argument = std::make_unique<std::function<void()>>(std::move(work));
    const uintptr_t thread = _beginthreadex(nullptr, 0, RunThread, argument.get(), 0, nullptr);
    if (thread == 0) return false;
    argument.release();  // RunThread owns it now
    // Closing the handle doesn't stop the thread; it only gives up the means to wait for it.
    CloseHandle(reinterpret_cast<HANDLE>(thread));
    return true;
}

// The thread that holds a critical section may enter it again, and must leave it as often as it
// entered.
struct OsMutex::Native : CRITICAL_SECTION {};

OsMutex::OsMutex() : native_(std::make_unique<Native>()) {
    InitializeCriticalSection(native_.get());
}
// Runs before native_ frees the memory. No thread may hold the lock or wait for it by then.
OsMutex::~OsMutex() { DeleteCriticalSection(native_.get()); }
void OsMutex::Lock() { EnterCriticalSection(native_.get()); }
void OsMutex::Unlock() { LeaveCriticalSection(native_.get()); }

struct OsGate::Native {
    // Manual reset keeps the gate open for all waiters until Shut; an automatic event would let
    // one through and close again. It starts shut.
    HANDLE event = CreateEventA(nullptr, /*bManualReset=*/TRUE, FALSE, nullptr);
};

OsGate::OsGate() : native_(std::make_unique<Native>()) {
    // Without an event, WaitUntilOpen would fail at once and let threads through a shut gate.
    if (!native_->event) throw std::bad_alloc();
}
OsGate::~OsGate() { CloseHandle(native_->event); }
void OsGate::Open() { SetEvent(native_->event); }
void OsGate::Shut() { ResetEvent(native_->event); }
void OsGate::WaitUntilOpen() { WaitForSingleObject(native_->event, INFINITE); }
