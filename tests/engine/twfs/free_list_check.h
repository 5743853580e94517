// Checks of a store's free list as the disk holds it, held against the blocks that a directory
// names.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/twfs/store_format.h"
#include "engine/twfs/store_state.h"

// The blocks that the directory of the open store names, its own included, for the files named.
inline std::vector<Extent> NamedBlocks(FileSys& store, const Bytes& bytes,
                                       const std::set<std::string>& names) {
    std::vector<Extent> named;
    const int32_t directory = store.header.directoryOffset;
    named.push_back(
        {.offset = directory, .size = ByteReader(ByteSpan(bytes).subspan(directory)).I32()});
    for (const std::string& name : names) {
        const FsFilePtr file = FsOpenFile(store, name, kFsReadOnly);
        if (file)
            named.push_back({.offset = file->block.offset, .size = file->block.header.blockSize});
    }
    return named;
}

// What is wrong with the free list that the header on disk gives; empty when nothing is.
inline std::string CheckFreeList(const Bytes& bytes, const std::vector<Extent>& named) {
    const StoreHeader header = DecodeStoreHeader(ByteSpan(bytes));
    int64_t previousEnd = kStoreHeaderSize;
    for (int32_t at = header.firstFree, count = 0; at != kNoFreeBlock; ++count) {
        const std::string where = "the free block at " + std::to_string(at);
        if (at < previousEnd) return where + " lies before the end of the one before it";
        if (int64_t{at} + 8 > header.usedSize) return where + " lies past the used size";
        if (int64_t{at} + 8 > std::ssize(bytes)) return where + " lies past the end of the file";
        ByteReader in(ByteSpan(bytes).subspan(at));
        const Extent block{.offset = at, .size = in.I32()};
        if (block.size < 8 || block.End() > header.usedSize)
            return where + " runs past the used size (" + std::to_string(block.size) + ")";
        for (const Extent& file : named)
            if (file.offset < block.End() && block.offset < file.End())
                return where + " overlaps the block at " + std::to_string(file.offset);
        previousEnd = block.End();
        at = in.I32();
    }
    return "";
}
