// Takes a path apart into drive, directory, base name and extension, without touching the disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A set of parts.
inline constexpr unsigned kFmDrive = 1;
inline constexpr unsigned kFmDirectory = 2;
inline constexpr unsigned kFmBaseName = 4;
inline constexpr unsigned kFmExtension = 8;  // with its dot
inline constexpr unsigned kFmWholePath = 0xFFFF;

// Views into the path; a missing part is empty.
struct SplitPath {
    std::string_view drive;
    std::string_view directory;
    std::string_view baseName;
    std::string_view extension;
};

SplitPath FmSplitPath(std::string_view path);

// The set of parts that `path` has.
unsigned FmPathParts(std::string_view path);

// The chosen parts of `path`, joined in order.
std::string FmSelectParts(std::string_view path, unsigned parts);
