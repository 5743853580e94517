// File monikers: full paths in a form that can be compared, and the searches that find them.
// A call that gives nullopt leaves its reason for FsGetError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/common/status.h"
#include "engine/os/os.h"
#include "engine/twfs/path_parts.h"

// A plain value: copied and freed like a string.
class FileMoniker {
public:
    FileMoniker() = default;

    // The full path in upper case, which identifies the file.
    const std::string& Path() const { return path_; }

    // The full path as it was given: what the system is asked for, so that new files keep their
    // case.
    const std::string& Spelling() const { return spelling_; }

private:
    friend std::optional<FileMoniker> FmFromPath(std::string_view path);
    explicit FileMoniker(std::string fullPath)
        : path_(OsUpperCase(fullPath)), spelling_(std::move(fullPath)) {}

    std::string path_;
    std::string spelling_;
};

// The places where a file is looked for, in this order. FmSearch takes a set of them.
inline constexpr unsigned kFmCurrentFolder = 1;
inline constexpr unsigned kFmModuleFolder = 4;  // of the library that holds this code
inline constexpr unsigned kFmWindowsFolder = 8;
inline constexpr unsigned kFmSystemSearch = 16;  // not a folder: only for FmSearch

std::optional<FileMoniker> FmFromPath(std::string_view path);

// The next three use a name with a drive or a leading separator as it stands.
std::optional<FileMoniker> FmFromDir(std::string_view name, unsigned place);
std::optional<FileMoniker> FmFromRelative(const FileMoniker& neighbour, std::string_view name);
std::optional<FileMoniker> FmSearch(std::string_view name, unsigned places);

// An existing title file: `name` as it stands, else with ".T14" appended.
std::optional<FileMoniker> FsFindTitle(std::string_view name);

// The folder of one place, ending with a separator.
std::optional<std::string> FmDirPath(unsigned place);

// A fresh name in the temporary folder, beginning with the first letters of `prefix`. No file has
// it.
std::optional<FileMoniker> FmFromTemp(std::string_view prefix);

// Creates an empty file with a fresh name, as FmFromTemp chooses it. The caller deletes the file.
std::optional<std::string> FmTempFileName(std::string_view prefix);
std::string FmRandomLetters(size_t count);

inline FileMoniker FmCopy(const FileMoniker& moniker) { return moniker; }
inline void FmFree(FileMoniker) {}

bool FmExists(const FileMoniker& moniker);
bool FmSameFile(const FileMoniker& a, const FileMoniker& b);

// True when the two names, made full, agree on every part that both were given with.
bool FmSameParts(std::string_view a, std::string_view b);

// The chosen parts of the upper-case path, and their length with a NUL.
std::string FmGetPath(const FileMoniker& moniker, unsigned parts = kFmWholePath);
int32_t FmPathLength(const FileMoniker& moniker, unsigned parts = kFmWholePath);

// Loads a library found beside this one or by the system's search, with its folder current while it
// starts. Null with kFsNotFound or kFsBadVersion. The caller frees it with OsFreeModule.
OsModule FmLoadLibrary(std::string_view name, Status* code);
