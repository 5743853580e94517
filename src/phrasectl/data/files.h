// Paths and whole files, for the phrase folder and the state files.
#pragma once

#include <optional>
#include <string>

#include "bytes/bytes.h"

inline constexpr char kTableExtension[] = ".dbf";

// `folder` ready to have a file name appended. The empty folder, the current one, stays empty.
std::string WithTrailingBackslash(const std::string& folder);

// False for a folder.
bool FileExists(const std::string& path);

// Nothing when the file cannot be read or is larger than `maxSize`.
std::optional<Bytes> ReadSmallFile(const std::string& path, size_t maxSize);

// An ending for the name of a file that is being made, which no other work in progress uses.
std::string WorkInProgressSuffix();

// Puts the finished file `from` in the place of `to`, in one step.
bool MoveIntoPlace(const std::string& from, const std::string& to);

// The old file stays as it is unless the new one could be written whole.
bool ReplaceFileContent(const std::string& path, ByteSpan content);
