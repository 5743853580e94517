#include "phrasectl/data/files.h"

#include <windows.h>

#include <memory>

#include "engine/common/folder_name.h"

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedFile = std::unique_ptr<void, HandleCloser>;

OwnedFile Open(const std::string& path, DWORD access, DWORD disposition) {
    const HANDLE file = CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    return OwnedFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool WriteNewFile(const std::string& path, ByteSpan content) {
    const OwnedFile file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
    DWORD written = 0;
    return file && WriteFile(file.get(), content.data(), content.size(), &written, nullptr) &&
           written == content.size();
}

// Otherwise a loss of power could leave the new name on content that never reached the disk.
bool FlushToDisk(const std::string& path) {
    const OwnedFile file = Open(path, GENERIC_WRITE, OPEN_EXISTING);
    return file && FlushFileBuffers(file.get());
}

}  // namespace

std::string WithTrailingBackslash(const std::string& folder) {
    return folder.empty() || EndsWithBackslash(folder) ? folder : folder + '\\';
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<Bytes> ReadSmallFile(const std::string& path, size_t maxSize) {
    const OwnedFile file = Open(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > maxSize) return std::nullopt;
    Bytes content(size.LowPart);
    DWORD read = 0;
    const bool whole = ReadFile(file.get(), content.data(), content.size(), &read, nullptr) &&
                       read == content.size();
    return whole ? std::optional{std::move(content)} : std::nullopt;
}

std::string WorkInProgressSuffix() {
    static LONG uses = 0;
    return "~" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(InterlockedIncrement(&uses));
}

bool MoveIntoPlace(const std::string& from, const std::string& to) {
    return FlushToDisk(from) && MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool ReplaceFileContent(const std::string& path, ByteSpan content) {
    const std::string draft = path + WorkInProgressSuffix();
    if (WriteNewFile(draft, content) && MoveIntoPlace(draft, path)) return true;
    DeleteFileA(draft.c_str());
    return false;
}
