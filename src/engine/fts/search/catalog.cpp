/*
 * Reads fixed-size entries by topic number from an internal file, through a cache of one run of
 * entries. Opening takes the entry size, count and first topic from the header; reading turns a
 * topic into a file offset and refills the cache only when the entry is not wholly inside it.
 */
#include "engine/fts/search/catalog.h"

#include <algorithm>

#include "engine/fts/common/table_file.h"

struct FtsCatalog {
    FtsFilePtr file;
    // Kept from the opening call and used by later reads, so a record passed there must outlive
    // the catalog.
    ErrorRecord* error = nullptr;
    uint16_t entrySize = 0;
    int32_t count = 0;
    int32_t firstTopic = 0;

    Bytes cache;              // a run of entries, the last perhaps cut off by the end of the file
    int64_t cacheOffset = 0;  // in the file
};

namespace {

constexpr size_t kHeaderSize = 14;
constexpr uint16_t kOldestVersion = 7;
constexpr int64_t kCachedEntries = 100;

bool IsCached(const FtsCatalog& catalog, int64_t offset) {
    return offset >= catalog.cacheOffset &&
           offset + catalog.entrySize <= catalog.cacheOffset + std::ssize(catalog.cache);
}

// The run starts at the wanted entry, so reading forward is served from memory, while a step back
// before it reads the file again.
bool FillCache(FtsCatalog& catalog, int64_t offset) {
    const int64_t left = FtsFileSize(catalog.file.get()) - offset;
    if (left < catalog.entrySize) {
        ErrorSetHere(catalog.error, kFtsReadFailed);
        return false;
    }
    const auto size = static_cast<size_t>(std::min(left, kCachedEntries * catalog.entrySize));
    // The offset fits 32 bits, since the check above keeps it within the file's size. The old run
    // is replaced only after a successful read, so bytes and offset always match.
    auto run = FtsReadBytes(*catalog.file, static_cast<int32_t>(offset), size, catalog.error);
    if (!run) return false;
    catalog.cache = std::move(*run);
    catalog.cacheOffset = offset;
    return true;
}

}  // namespace

FtsCatalogPtr FtsOpenCatalog(FileSys* store, std::string_view name, ErrorRecord* error) {
    FtsFilePtr file = FtsOpenInternalFile(store, name, kCatalogFileName, error);
    const auto headerBytes = file ? FtsReadBytes(*file, 0, kHeaderSize, error) : std::nullopt;
    if (!headerBytes) return nullptr;

    ByteReader header(*headerBytes);
    const uint16_t magic = header.U16();
    const uint16_t version = header.U16();
    if (magic != kCatalogMagic || version < kOldestVersion || version > kCatalogVersion) {
        ErrorSetHere(error, kFtsBadVersion);
        return nullptr;
    }
    // The initializers run in the order written, which must stay that of the header: 2 + 2 bytes
    // read above, then 2 + 4 + 4, make the 14.
    return FtsCatalogPtr(new FtsCatalog{.file = std::move(file),
                                        .error = error,
                                        .entrySize = header.U16(),
                                        .count = header.I32(),
                                        .firstTopic = header.I32()});
}

void FtsCloseCatalog(FtsCatalog* catalog) { delete catalog; }

// `entry` points into the cache, so it holds only until a later read refills it or the catalog
// closes. On failure it is left unchanged.
Status FtsReadCatalog(FtsCatalog* catalog, ByteSpan& entry, int32_t topic) {
    if (!catalog) return kFtsBadArgument;
    // Widened first, so that a far-off topic cannot overflow the subtraction.
    const int64_t index = int64_t{topic} - catalog->firstTopic;
    if (index < 0 || index >= catalog->count)
        return ErrorSetHere(catalog->error, kFtsTopicOutOfRange);

    // With first topic 1 and entries of 20 bytes, topic 251 has index 250 and offset 5040. In a
    // run cached from 4040 it starts at byte 1000.
    const int64_t offset = kTableDataOffset + index * catalog->entrySize;
    if (!IsCached(*catalog, offset) && !FillCache(*catalog, offset)) return kFtsFailed;
    const auto start = static_cast<size_t>(offset - catalog->cacheOffset);
    entry = ByteSpan(catalog->cache).subspan(start, catalog->entrySize);
    return kOk;
}

int32_t FtsCatalogFirst(const FtsCatalog* catalog) { return catalog ? catalog->firstTopic : -1; }

int32_t FtsCatalogCount(const FtsCatalog* catalog) { return catalog ? catalog->count : -1; }
