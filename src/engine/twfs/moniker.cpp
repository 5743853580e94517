/*
 * Builds monikers from names and searches a set of places for existing files. FmFromPath makes
 * every non-empty moniker; the other builders only put a path together and pass it on. The system
 * is asked with Spelling(), while comparisons and selected parts use the upper-case Path().
 * Results come back twice, as the return value and as the thread's last code, so the last call to
 * set a code decides what FsGetError gives.
 */
#include "engine/twfs/moniker.h"

#include <cstdlib>

#include "engine/common/ascii.h"
#include "engine/common/folder_name.h"
#include "engine/twfs/fid.h"
#include "engine/twfs/fs_error.h"

namespace {

constexpr char kTitleExtension[] = ".T14";
constexpr size_t kMaxTempPrefix = 5;
constexpr size_t kRandomTempPrefix = 3;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// True for a name that does not depend on a folder to be placed in.
bool IsRooted(std::string_view name) {
    // A drive alone is enough, as in `C:a.txt`, and so is a leading separator, as in `\a.txt`;
    // `sub\a.txt` has neither.
    return (FmPathParts(name) & kFmDrive) || (!name.empty() && IsSeparator(name.front()));
}

// Keeps the last separator, so callers append a name directly: `C:\X\A.T14` gives `C:\X\`.
std::string FolderOf(std::string_view path) { return FmSelectParts(path, kFmDrive | kFmDirectory); }

std::optional<FileMoniker> IfExists(std::optional<FileMoniker> moniker) {
    // kFsNotFound replaces any code left by the steps before, so a failed check reads like a
    // missing file.
    return moniker && FmExists(*moniker) ? moniker : FsFail(kFsNotFound, std::nullopt);
}

std::optional<FileMoniker> LookIn(unsigned place, std::string_view name) {
    // The system search has no folder for FmDirPath to give, so the system returns the whole path
    // instead.
    if (place != kFmSystemSearch) return IfExists(FmFromDir(name, place));
    const std::optional<std::string> found = OsSearchPath(std::string(name));
    return found ? FmFromPath(*found) : std::nullopt;
}

std::string TempPrefix(std::string_view text) {
    std::string letters;
    for (const char c : text) {
        // Skips other characters wherever they stand: `12ab-cdefg` gives `abcde`.
        if (IsAsciiLetter(c) && letters.size() < kMaxTempPrefix) letters += c;
    }
    return letters.empty() ? FmRandomLetters(kRandomTempPrefix) : letters;
}

}  // namespace

std::optional<FileMoniker> FmFromPath(std::string_view path) {
    std::optional<std::string> fullPath = OsFullPath(std::string(path));
    if (!fullPath) return FsFail(kFsBadFormat, std::nullopt);
    FsSetError(kOk);
    return FileMoniker(std::move(*fullPath));
}

std::optional<FileMoniker> FmFromDir(std::string_view name, unsigned place) {
    if (name.empty()) return FsFail(kFsBadArgument, std::nullopt);
    if (IsRooted(name)) return FmFromPath(name);
    std::optional<std::string> folder = FmDirPath(place);
    return folder ? FmFromPath(folder->append(name)) : std::nullopt;
}

std::optional<FileMoniker> FmFromRelative(const FileMoniker& neighbour, std::string_view name) {
    if (name.empty()) return FsFail(kFsBadArgument, std::nullopt);
    return IsRooted(name) ? FmFromPath(name)
                          : FmFromPath(FolderOf(neighbour.Spelling()).append(name));
}

std::optional<FileMoniker> FmSearch(std::string_view name, unsigned places) {
    if (name.empty()) return FsFail(kFsBadArgument, std::nullopt);
    if (IsRooted(name)) return IfExists(FmFromPath(name));
    // This order decides which file wins, not the order of the bits. A place that fails does not
    // end the search, and an empty set ends in kFsNotFound.
    for (const unsigned place :
         {kFmCurrentFolder, kFmModuleFolder, kFmWindowsFolder, kFmSystemSearch}) {
        if (auto found = places & place ? LookIn(place, name) : std::nullopt) return found;
    }
    return FsFail(kFsNotFound, std::nullopt);
}

std::optional<FileMoniker> FsFindTitle(std::string_view name) {
    constexpr unsigned kPlaces = kFmCurrentFolder | kFmWindowsFolder | kFmSystemSearch;
    const std::optional<FileMoniker> found = FmSearch(name, kPlaces);
    // The extension is added, not replaced: `GAME.DAT` is tried next as `GAME.DAT.T14`. The code
    // left is then that of the second search.
    return found ? found : FmSearch(std::string(name) + kTitleExtension, kPlaces);
}

std::optional<std::string> FmDirPath(unsigned place) {
    std::optional<std::string> folder;
    switch (place) {
        case kFmCurrentFolder: folder = OsCurrentFolder(); break;
        case kFmWindowsFolder: folder = OsWindowsFolder(); break;
        case kFmModuleFolder:
            if (const auto module = OsOwnModulePath()) folder = FolderOf(*module);
            break;
        default: return FsFail(kFsBadArgument, std::nullopt);
    }
    // An unknown module path also ends up here, with no folder set.
    if (!folder || folder->empty()) {
        return FsFail(place == kFmCurrentFolder ? FidFailureCode() : kFsFailed, std::nullopt);
    }
    // By character: the folder may end in one whose second byte is that of a backslash.
    if (!EndsWithBackslash(*folder) && !folder->ends_with('/')) *folder += kOsPathSeparator;
    FsSetError(kOk);
    return folder;
}

std::optional<FileMoniker> FmFromTemp(std::string_view prefix) {
    const std::optional<std::string> path = FmTempFileName(prefix);
    // The name comes from a file that was really created. If that file cannot be removed the call
    // fails, since the name would still be taken.
    return path && OsRemoveFile(*path) ? FmFromPath(*path) : FsFail(kFsFailed, std::nullopt);
}

std::optional<std::string> FmTempFileName(std::string_view prefix) {
    std::optional<std::string> path = OsMakeTempFile(TempPrefix(prefix));
    FsSetError(path ? kOk : kFsFailed);
    return path;
}

std::string FmRandomLetters(size_t count) {
    std::string letters(count, 'A');
    // The remainder runs from 0 to 25, giving 'A' to 'Z'.
    for (char& letter : letters) letter += std::rand() % ('Z' - 'A' + 1);
    return letters;
}

bool FmExists(const FileMoniker& moniker) {
    const bool exists = OsFileExists(moniker.Spelling());
    // A missing file is an answer, not a failure, so it records kOk. False with another code means
    // that the check itself failed.
    FsSetError(exists || OsLastError() == OsError::kNotFound ? kOk : FidMapLastError());
    return exists;
}

bool FmSameFile(const FileMoniker& a, const FileMoniker& b) { return a.Path() == b.Path(); }

bool FmSameParts(std::string_view a, std::string_view b) {
    const std::optional<FileMoniker> first = FmFromDir(a, kFmCurrentFolder);
    const std::optional<FileMoniker> second = FmFromDir(b, kFmCurrentFolder);
    if (!first || !second) return false;
    // `A.T14` and `C:\X\A.T14` share only base name and extension, so the folders are ignored and
    // they match. With no shared part, both selections are empty and equal.
    const unsigned common = FmPathParts(a) & FmPathParts(b);
    return FmGetPath(*first, common) == FmGetPath(*second, common);
}

std::string FmGetPath(const FileMoniker& moniker, unsigned parts) {
    return FmSelectParts(moniker.Path(), parts);
}

int32_t FmPathLength(const FileMoniker& moniker, unsigned parts) {
    return static_cast<int32_t>(FmGetPath(moniker, parts).size() + 1);
}

OsModule FmLoadLibrary(std::string_view name, Status* code) {
    OsModule module = nullptr;
    const std::optional<FileMoniker> library = FmSearch(name, kFmModuleFolder | kFmSystemSearch);
    if (library) {
        const std::optional<std::string> previousFolder = OsCurrentFolder();
        OsSetCurrentFolder(FolderOf(library->Spelling()));
        OsWithWaitCursor([&] { module = OsLoadModule(library->Spelling()); });
        // The current folder belongs to the whole process, so it is put back whether or not the
        // library loaded.
        if (previousFolder) OsSetCurrentFolder(*previousFolder);
    }
    // A library that was found but did not load gives kFsBadVersion, whatever the cause.
    const Status status = FsSetError(module ? kOk : library ? kFsBadVersion : kFsNotFound);
    if (code) *code = status;
    return module;
}
