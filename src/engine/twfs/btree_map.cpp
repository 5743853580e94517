#include "engine/twfs/btree_map.h"

#include <algorithm>

BtMapPtr BtLoadMap(FileSys* store, std::string_view name) {
    if (!store) return FsFail(kFsMissingHandle, nullptr);
    const std::optional<Bytes> stored = FsReadWholeFile(*store, name);
    if (!stored) return nullptr;

    auto map = std::make_unique<BtMap>();
    ByteReader in(*stored);
    for (int count = in.U16(); count > 0 && in.Ok(); --count) {
        map->leaves.push_back({.firstOrdinal = in.I32(), .block = in.I16()});
        if (map->leaves.back().firstOrdinal < 0) in.Fail();
    }
    if (!in.Ok()) return FsFail(kFsBadFormat, nullptr);
    return map;
}

Status BtFreeMap(BtMapPtr map) { return FsSetError(map ? kOk : kFsMissingHandle); }

Status BtKeyToOrdinal(BTree* tree, const BtMap* map, int32_t* ordinal, BtKey key) {
    if (!tree || !map) return FsSetError(kFsMissingHandle);
    BtPosition position;
    const Status status = BtLookup(tree, key, &position, nullptr);
    if (status != kOk && status != kFsNotFound) return status;

    const auto leaf =
        std::find_if(map->leaves.begin(), map->leaves.end(),
                     [&](const BtMap::Leaf& entry) { return entry.block == position.block; });
    if (position.block == kBtNoBlock || leaf == map->leaves.end()) return FsSetError(kFsFailed);
    if (leaf->firstOrdinal > INT32_MAX - position.index) return FsSetError(kFsBadFormat);
    if (ordinal) *ordinal = leaf->firstOrdinal + position.index;
    return FsSetError(kOk);
}

Status BtOrdinalToKey(BTree* tree, const BtMap* map, std::string* key, size_t keyBufferSize,
                      int32_t ordinal) {
    if (!tree || !map) return FsSetError(kFsMissingHandle);
    if (map->leaves.empty()) return FsSetError(kFsFailed);
    if (ordinal < 0) return FsSetError(kFsNotFound);

    const auto follower =
        std::find_if(map->leaves.begin() + 1, map->leaves.end(),
                     [&](const BtMap::Leaf& entry) { return entry.firstOrdinal > ordinal; });
    const BtMap::Leaf& leaf = follower[-1];
    BtPosition position{.block = leaf.block};
    if (const Status status =
            BtMovePosition(tree, position, ordinal - leaf.firstOrdinal, nullptr, &position))
        return status;
    return BtGetEntry(tree, position, key, keyBufferSize, nullptr);
}
