// Access to a B-tree's entries by their number, through the map that is stored beside the tree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/twfs/btree.h"

struct BtMap {
    struct Leaf {
        int32_t firstOrdinal = 0;
        int16_t block = kBtNoBlock;
    };
    std::vector<Leaf> leaves;  // in key order
};
using BtMapPtr = std::unique_ptr<BtMap>;

// Null on failure, with the reason left for FsGetError.
BtMapPtr BtLoadMap(FileSys* store, std::string_view name);
Status BtFreeMap(BtMapPtr map);

// The number of the entry with that key, or of the one that follows it; kFsFailed when none does.
Status BtKeyToOrdinal(BTree* tree, const BtMap* map, int32_t* ordinal, BtKey key);

// kFsNotFound for a number that no entry has. The key is cut as BtGetEntry cuts it.
Status BtOrdinalToKey(BTree* tree, const BtMap* map, std::string* key, size_t keyBufferSize,
                      int32_t ordinal);
