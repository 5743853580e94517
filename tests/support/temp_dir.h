// Scratch files for tests, fuzzers and benchmarks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bytes/bytes.h"

// A new empty folder, removed with all that it holds at the end of the scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's path, which ends with the platform's separator.
    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + std::string(name); }

private:
    std::string path_;
};

// The names in `folder`, sorted.
std::vector<std::string> ListFolder(const std::string& folder);

// Both throw when the file cannot be opened.
Bytes ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, ByteSpan content);
