// Checks that no byte of a store belongs to two owners.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/twfs/btree.h"
#include "engine/twfs/btree_format.h"
#include "engine/twfs/store_state.h"

struct StoreOwner {
    std::string name;  // empty for the directory
    Extent block;
};

// The directory's block and that of each of `names` that opens; a name that does not open owns
// nothing.
inline std::vector<StoreOwner> StoreOwners(FileSys& store, const std::vector<std::string>& names) {
    const FsErrorKeeper keeper;
    std::vector<StoreOwner> owners;
    if (const std::optional<Extent> directory =
            StoreBlockExtent(store, store.header.directoryOffset))
        owners.push_back({.name = "", .block = *directory});
    for (const std::string& name : names) {
        const FsFilePtr file = FsOpenFile(store, name, kFsReadOnly);
        if (file)
            owners.push_back(
                {.name = name,
                 .block = {.offset = file->block.offset, .size = file->block.header.blockSize}});
    }
    return owners;
}

// The first two owners whose blocks overlap, named; empty when no two do.
inline std::string SharedBytes(const std::vector<StoreOwner>& owners) {
    for (size_t i = 0; i < owners.size(); ++i) {
        for (size_t j = i + 1; j < owners.size(); ++j) {
            const Extent& a = owners[i].block;
            const Extent& b = owners[j].block;
            if (a.offset < b.End() && b.offset < a.End()) {
                const auto named = [](const StoreOwner& owner) {
                    return (owner.name.empty() ? std::string("the directory")
                                               : "\"" + owner.name + "\"") +
                           " at " + std::to_string(owner.block.offset);
                };
                return named(owners[i]) + " and " + named(owners[j]) + " share bytes";
            }
        }
    }
    return "";
}

// Where block `leaf` of the store's directory starts among the store's bytes.
inline int32_t DirectoryLeafAt(FileSys& store, int16_t leaf) {
    int32_t blockSize = 0;
    BtGetInfo(store.directory.get(), nullptr, nullptr, &blockSize);
    return store.header.directoryOffset + kBlockHeaderSize + kBtHeaderSize + leaf * blockSize;
}

// Where the directory keeps the offset of `name`'s block among the store's bytes: in its leaf,
// after the leaf's free bytes and count, the entry's key and the key's NUL. -1 without that name.
inline int32_t DirectoryRecordAt(FileSys& store, const std::string& name) {
    const FsErrorKeeper keeper;
    BtPosition position;
    if (BtLookup(store.directory.get(), name, &position, nullptr) != kOk) return -1;
    return DirectoryLeafAt(store, position.block) + 4 + position.offset +
           static_cast<int32_t>(name.size()) + 1;
}
