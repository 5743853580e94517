// Pools that hand out many small pieces from a few large blocks, and free them all at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "bytes/bytes.h"
#include "engine/common/status.h"

using MemoryBlock = std::unique_ptr<uint8_t[]>;

// A zero-filled block, or null when memory runs out.
MemoryBlock BlockAlloc(size_t bytes);
inline void BlockFree(MemoryBlock) {}

// An unthreaded pool hands out consecutive pieces of its current block. A threaded pool instead
// chains the elements of each block through their first pointer, and the caller walks the chain.
struct BlockPool {
    size_t blockBytes = 0;
    size_t elementSize = 0;
    size_t blockLimit = 0;
    bool threaded = false;

    std::vector<MemoryBlock> blocks;
    size_t current = 0;
    uint8_t* free = nullptr;
    size_t bytesLeft = 0;
    size_t totalBytes = 0;  // of the blocks in use, each counted with its overhead
};
using BlockPoolPtr = std::unique_ptr<BlockPool>;

// Null when `blockBytes` is 65,507 or more or memory runs out. A limit of 0 means 65,535 blocks.
BlockPoolPtr BlockPoolCreate(size_t blockBytes, size_t elementSize, size_t blockLimit,
                             bool threaded);
inline void BlockPoolDestroy(BlockPoolPtr) {}

// Moves on to the next block. kFtsOutOfMemory at the block limit, kFtsBadArgument without a pool.
Status BlockPoolGrow(BlockPool* pool);

// Makes the pool's block of that index the current one.
Status BlockPoolUseBlock(BlockPool* pool, size_t block);

// Rewinds to the first block, which it returns. The later blocks are kept for reuse.
void* BlockPoolReset(BlockPool* pool);

// Chains as many elements as fit in `blockBytes`; the last one's link is null.
void BlockPoolThread(void* firstElement, size_t blockBytes, size_t elementSize);

// A piece on a 4-byte boundary: `headerBytes` for the caller, then a copy of `data`. Null when
// full.
void* BlockPoolCopy(BlockPool* pool, ByteSpan data, size_t headerBytes);

// The head of the current block's chain; null for an unthreaded pool.
void* BlockPoolFirstFree(const BlockPool* pool);

// One element of an unthreaded pool, or null.
void* BlockPoolAlloc(BlockPool* pool);
