// Checks that no byte of a store belongs to two owners.
#pragma once

#include <map>
#include <string>
#include <vector>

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
