// The temporary file in which an internal file lives while it is being written.
#pragma once

#include <memory>
#include <string_view>

#include "engine/twfs/fid.h"

class FsTempFile {
public:
    FsTempFile() = default;
    FsTempFile(const FsTempFile&) = delete;
    FsTempFile& operator=(const FsTempFile&) = delete;
    ~FsTempFile();

    // Closes and deletes the file; false when either fails. The destructor does the same.
    bool Remove();

    FileMoniker moniker;
    Fid fid;
};

// A new empty file named after `name`; null on failure.
std::unique_ptr<FsTempFile> FsOpenTempFile(std::string_view name);
