// Writes internal files and B-trees into a new store, throwing std::runtime_error on any failure.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/twfs/btree.h"
#include "engine/twfs/file_sys.h"

namespace titlebuilder {

void ThrowIfFailed(Status status, std::string_view what);

// Keys with their records. Of two entries with one key, the first is kept.
using TreeEntries = std::vector<std::pair<std::string, Bytes>>;

class StoreWriter {
public:
    explicit StoreWriter(const std::string& path);

    FileSys& Store() { return *store_; }

    void WriteFile(std::string_view name, ByteSpan content);
    void WriteTree(std::string_view name, std::string_view format, const TreeEntries& entries,
                   BtContext context = {});

    // The store is complete only after this call.
    void Close();

private:
    FileSysPtr store_;
};

}  // namespace titlebuilder
