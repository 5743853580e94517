// A store's space: a list of free blocks sorted by offset, first-fit allocation, and growth at the
// end. The store's lock must be held.
//
// Writes are ordered so that one that fails can leak space, but never leaves a live block on the
// list.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/common/status.h"

struct FileSys;

struct Extent {
    int64_t End() const { return int64_t{offset} + size; }

    int32_t offset = 0;
    int32_t size = 0;
};

// The padding that puts byte `headerSize` of a file whose block would start at `offset` on a
// 2048-byte boundary: 1 to 2048 bytes, which are never used again.
int32_t FsAlignPad(int32_t offset, int32_t headerSize);

// Takes room for a file of `fileSize` bytes. `flags` and `headerSize` are those of the file.
std::optional<Extent> FsAllocBlock(FileSys& store, int32_t fileSize, uint8_t flags,
                                   int32_t headerSize);

// Gives back a stored file's block, or room from FsAllocBlock that was never filled. A block that
// the store does not hold whole, or that the list on disk contradicts, is lost instead: the store
// cannot tell that no other owner has bytes in it.
Status FsFreeBlock(FileSys& store, int32_t offset);
Status FsFreeExtent(FileSys& store, Extent extent);
