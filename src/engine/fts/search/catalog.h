// The catalog: a title's entries of one fixed size, one for each topic number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "bytes/bytes.h"
#include "engine/common/status.h"

struct ErrorRecord;
struct FileSys;

inline constexpr std::string_view kCatalogFileName = "|CATALOG";
inline constexpr uint16_t kCatalogMagic = 0x1111;
inline constexpr uint16_t kCatalogVersion = 8;

struct FtsCatalog;

void FtsCloseCatalog(FtsCatalog* catalog);

struct FtsCatalogCloser {
    void operator()(FtsCatalog* catalog) const { FtsCloseCatalog(catalog); }
};
using FtsCatalogPtr = std::unique_ptr<FtsCatalog, FtsCatalogCloser>;

// `store` and `name` are as for FtsLoadCharTable. Null on failure. `store` and `error` must
// outlive the catalog, whose reads report into `error` too.
FtsCatalogPtr FtsOpenCatalog(FileSys* store, std::string_view name, ErrorRecord* error);

// Points `entry` at the topic's entry, which lasts until the next read. 2015 without a catalog,
// 2025 for a topic that it does not hold, 1 when the read fails.
Status FtsReadCatalog(FtsCatalog* catalog, ByteSpan& entry, int32_t topic);

// The first topic number and the number of entries; -1 for null.
int32_t FtsCatalogFirst(const FtsCatalog* catalog);
int32_t FtsCatalogCount(const FtsCatalog* catalog);
