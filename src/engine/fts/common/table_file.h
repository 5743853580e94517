// What the small internal files of full-text search have in common: a 40-byte header that begins
// with a magic number and a version, then the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "bytes/bytes.h"
#include "engine/fts/common/fts_file.h"

inline constexpr int32_t kTableDataOffset = 40;

// Opens the internal file `name` (empty: `defaultName`) of `store` for reading. Without a store,
// `name` begins with a title's path, and the file keeps that title open.
FtsFilePtr FtsOpenInternalFile(FileSys* store, std::string_view name, std::string_view defaultName,
                               ErrorRecord* error);

// Exactly `count` bytes, or nothing and the reason in `error`: 2013 when the file ends too soon.
std::optional<Bytes> FtsReadBytes(FtsFile& file, int32_t offset, size_t count, ErrorRecord* error);
