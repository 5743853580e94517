// The engine's view of a POSIX system, which behaves as Windows does where the engine can tell.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/common/ascii.h"
#include "engine/os/os.h"
#include "engine/os/write_fault.h"

namespace {

// Empty pieces are dropped, so "a//b" gives "a" and "b", and a leading separator adds nothing.
std::vector<std::string> Split(std::string_view text, const char* separators) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0) pieces.emplace_back(text.substr(0, end));
        // Steps over the separator as well. The last piece has none after it, so the count is
        // capped: for "ab", end is 2 and 2 characters go, not 3.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// How `folder` spells `name`; `name` itself when it has no such entry.
std::string SpellingIn(const std::string& folder, const std::string& name) {
    // An exact match wins over an entry that differs only in case.
    if (Exists(folder + name)) return name;
    // If the folder can't be opened, listing is null, the loop ends at once and the name keeps its
    // spelling.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        if (EqualsIgnoringCase(entry->d_name, name)) return entry->d_name;
    }
    return name;
}

// The engine hands out paths in upper case and gets them back, so case must not matter here either.
std::string RealPath(const std::string& path) {
    // A path that exists as given is used as it is, without reading any folder. Without a full
    // path, the path goes back unchanged and the caller's own system call reports the error.
    const std::optional<std::string> full = Exists(path) ? std::nullopt : OsFullPath(path);
    if (!full) return path;
    std::string real;
    // Works from the root down, since each folder must have its real spelling before the next name
    // can be looked up in it: "/DATA/A.TXT" becomes "/data", then "/data/a.txt". A name with no
    // match stays as given, which lets Create make new files.
    for (const std::string& name : Split(*full, "/")) real += '/' + SpellingIn(real + '/', name);
    return real;
}

// Repeats a pread or pwrite until all is moved or it moves nothing.
template <typename Byte, typename Call>
int64_t Transfer(intptr_t file, int64_t offset, std::span<Byte> bytes, Call call) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A short transfer goes on where it stopped: if 60 of 100 bytes moved, the next call asks
        // for 40 at offset + 60.
        const ssize_t moved =
            call(static_cast<int>(file), bytes.data() + done, bytes.size() - done, offset + done);
        // For pread this is the end of the file, so the caller gets the shorter count and no
        // error.
        if (moved == 0) break;
        // EINTR means that a signal came before anything moved, so the call is repeated. Another
        // error gives -1 even if earlier rounds moved bytes.
        if (moved < 0 && errno != EINTR) return -1;
        if (moved > 0) done += moved;
    }
    return static_cast<int64_t>(done);
}

}  // namespace

OsError OsLastError() {
    // Successful calls need not reset errno, so ask right after the call that failed, before
    // another one overwrites it.
    switch (errno) {
        case 0: return OsError::kNone;
        case ENOENT: return OsError::kNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        // Opening a folder for writing gives EISDIR here, where Windows reports that access is
        // denied.
        case EISDIR: return OsError::kAccessDenied;
        case EBADF: return OsError::kBadHandle;
        case ENOSPC:
        case EDQUOT: return OsError::kDiskFull;
        case ENOMEM: return OsError::kOutOfMemory;
        default: return OsError::kOther;
    }
}

// The sharing mode is ignored: no lock is taken, so other opens of the same file are not held
// back.
OsFile OsFile::Open(const std::string& path, OsAccess access, OsSharing) {
    const int mode = access == OsAccess::kRead    ? O_RDONLY
                     : access == OsAccess::kWrite ? O_WRONLY
                                                  : O_RDWR;
    return OsFile(open(RealPath(path).c_str(), mode | O_CLOEXEC));
}

// An existing file is emptied and keeps its permissions, as the mode counts only for a file that
// this call creates. With readOnly, the returned file can still be written; only later opens are
// refused.
OsFile OsFile::Create(const std::string& path, bool readOnly) {
    return OsFile(open(RealPath(path).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC,
                       readOnly ? 0444 : 0666));
}

int64_t OsFile::ReadAt(int64_t offset, std::span<uint8_t> buffer) const {
    // pread takes the offset as an argument and leaves the descriptor's own position alone, so
    // reads don't depend on earlier calls.
    return Transfer(handle_, offset, buffer, pread);
}

int64_t OsFile::WriteAt(int64_t offset, std::span<const uint8_t> data) const {
    // Asked once per WriteAt, before the data moves, so a write counts once however many pwrite
    // calls it takes.
    if (const std::optional<size_t> torn = WriteFault::FailsNextWrite(offset, data.size())) {
        Transfer(handle_, offset, data.first(*torn), pwrite);
        // Set after the torn part is written, because pwrite may change errno. OsLastError turns
        // it into kDiskFull.
        errno = ENOSPC;
        return -1;
    }
    const int64_t written = Transfer(handle_, offset, data, pwrite);
    WriteWatch::Wrote(offset, data.size());
    return written;
}

bool OsFile::Flush() const {
    // The injected failure returns before fsync, so this call forces nothing to the disk.
    // OsLastError has no case for EIO and gives kOther.
    if (FlushFault::FailsNextFlush()) {
        errno = EIO;
        return false;
    }
    const bool flushed = fsync(static_cast<int>(handle_)) == 0;
    if (flushed) WriteWatch::Flushed();
    return flushed;
}

int64_t OsFile::Size() const {
    struct stat info;
    return fstat(static_cast<int>(handle_), &info) == 0 ? info.st_size : -1;
}

// The handle is marked closed before the descriptor goes, so a second Close can't hit a descriptor
// number that has since been reused.
bool OsFile::Close() { return close(static_cast<int>(std::exchange(handle_, kClosed))) == 0; }

bool OsFileExists(const std::string& path) {
    struct stat info;
    if (stat(RealPath(path).c_str(), &info) != 0) return false;
    // stat succeeds for a folder and sets no error, yet the answer is false. This makes
    // OsLastError say kNotFound then.
    errno = ENOENT;
    return !S_ISDIR(info.st_mode);
}

bool OsRemoveFile(const std::string& path) { return unlink(RealPath(path).c_str()) == 0; }

std::optional<uint64_t> OsLastWriteTime(const std::string& path) {
    constexpr uint64_t kSecondsFrom1601To1970 = 11'644'473'600;
    constexpr uint64_t kStepsPerSecond = 10'000'000;
    struct stat info;
    if (stat(RealPath(path).c_str(), &info) != 0) return std::nullopt;
    // Counts steps of 100 ns from 1601, as a Windows FILETIME does: one second after the start of
    // 1970 is 11,644,473,601 * 10,000,000.
    return (info.st_mtim.tv_sec + kSecondsFrom1601To1970) * kStepsPerSecond +
           info.st_mtim.tv_nsec / 100;
}

std::optional<std::string> OsMakeTempFile(const std::string& prefix) {
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + '/' + prefix + "XXXXXX";
    // mkstemp overwrites the six X's in place and creates the file, which reserves the name after
    // the descriptor is closed.
    const int file = mkstemp(path.data());
    if (file < 0) return std::nullopt;
    close(file);
    return path;
}

const char kOsPathSeparator = '/';

std::optional<std::string> OsFullPath(const std::string& path) {
    const bool rooted = path.starts_with('/') || path.starts_with('\\');
    // A path that starts with either separator needs no current folder, so it resolves even when
    // that can't be had.
    const std::optional<std::string> base = rooted ? "" : OsCurrentFolder();
    if (path.empty() || !base) return std::nullopt;
    std::string full;
    // Works on the text alone, so the file need not exist and links aren't followed. From /home/x,
    // "..\DATA\a.txt" becomes "/home/DATA/a.txt".
    for (const std::string& name : Split(*base + '/' + path, "/\\")) {
        if (name == "..") {
            // At the root, rfind finds nothing and the cap leaves full empty, so ".." can't climb
            // above it.
            full.resize(std::min(full.rfind('/'), full.size()));
        } else if (name != ".") {
            full += '/' + name;
        }
    }
    return full.empty() ? "/" : full;
}

std::string OsUpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), AsciiUpper);
    return text;
}

std::optional<std::u16string> OsWideName(std::string_view name) {
    std::u16string wide;
    // Goes through unsigned char so that byte 0xE9 becomes 0x00E9 and not 0xFFE9 where char is
    // signed.
    for (const char c : name) wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    return wide;
}

bool OsIsLeadByte(char) { return false; }

std::optional<std::string> OsCurrentFolder() {
    char folder[PATH_MAX];
    if (!getcwd(folder, sizeof folder)) return std::nullopt;
    return folder;
}

bool OsSetCurrentFolder(const std::string& folder) { return chdir(RealPath(folder).c_str()) == 0; }

bool OsSelectDrive(char) { return false; }

std::optional<std::string> OsOwnModulePath() {
    char path[PATH_MAX];
    // readlink adds no terminating null, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0) return std::nullopt;
    return std::string(path, length);
}

std::optional<std::string> OsWindowsFolder() { return std::nullopt; }

std::optional<std::string> OsSearchPath(const std::string& name) {
    // The name is tried as given before the folders of PATH, so the current folder comes first.
    if (OsFileExists(name)) return name;
    const char* folders = std::getenv("PATH");
    for (const std::string& folder : Split(folders ? folders : "", ":")) {
        if (OsFileExists(folder + '/' + name)) return folder + '/' + name;
    }
    return std::nullopt;
}

// RTLD_NOW binds the functions at load, so a missing one fails here and not at its first call.
OsModule OsLoadModule(const std::string& path) { return dlopen(RealPath(path).c_str(), RTLD_NOW); }

void OsFreeModule(OsModule module) { dlclose(module); }

void OsWithWaitCursor(const std::function<void()>& work) { work(); }

OsThreadId OsCurrentThread() { return pthread_self(); }

bool OsStartThread(std::function<void()> work) {
    // The std::thread constructor throws when the system can't start a thread. A detached thread
    // can't be joined, so the work must own or outlive what it uses.
    try {
        std::thread(std::move(work)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Recursive because a thread may lock again what it holds: an AsyncReadCallback runs under its
// transfer's lock and may close the read, which takes that lock too.
struct OsMutex::Native : std::recursive_mutex {};

OsMutex::OsMutex() : native_(std::make_unique<Native>()) {}
OsMutex::~OsMutex() = default;
void OsMutex::Lock() { native_->lock(); }
void OsMutex::Unlock() { native_->unlock(); }

struct OsGate::Native {
    void Set(bool nowOpen) {
        // The flag changes under the mutex, so a waiter can't see it shut and then miss the
        // notification before it sleeps.
        const std::lock_guard lock(mutex);
        open = nowOpen;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
};

OsGate::OsGate() : native_(std::make_unique<Native>()) {}
OsGate::~OsGate() = default;
void OsGate::Open() { native_->Set(true); }
void OsGate::Shut() { native_->Set(false); }

void OsGate::WaitUntilOpen() {
    std::unique_lock lock(native_->mutex);
    // Returns at once if the gate is open already, and sleeps again after a wakeup that finds it
    // shut.
    native_->changed.wait(lock, [this] { return native_->open; });
}
