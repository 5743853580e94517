/*
 * Cuts small pieces of memory from large blocks that a pool owns. BlockPoolCopy and BlockPoolAlloc
 * both go through TakePiece, which moves `free` forward and calls BlockPoolGrow when the current
 * block has too little left. Growing and resetting share StartBlock, which makes a block current
 * and, in a threaded pool, chains its elements anew. Pieces are not given back singly: after
 * BlockPoolReset the same memory is handed out again, so earlier pieces must no longer be used.
 */
#include "engine/adt/block_pool.h"

#include <algorithm>
#include <new>

#include "engine/common/fts_status.h"
#include "engine/common/qv_copy.h"

namespace {

constexpr size_t kMaxBlockBytes = 65'506;
constexpr size_t kDefaultBlockLimit = 65'535;
constexpr size_t kBlockOverhead = 12;
constexpr size_t kPieceAlignment = 4;

bool AddBlock(BlockPool& pool) {
    MemoryBlock block =
        pool.blocks.size() < pool.blockLimit ? BlockAlloc(pool.blockBytes) : nullptr;
    if (!block) return false;
    pool.blocks.push_back(std::move(block));
    return true;
}

void StartBlock(BlockPool& pool, size_t block) {
    BlockPoolUseBlock(&pool, block);
    if (pool.threaded) BlockPoolThread(pool.free, pool.blockBytes, pool.elementSize);
}

uint8_t* TakePiece(BlockPool& pool, size_t size) {
    // A piece larger than a block would not fit after growing either, so it is refused before a
    // block is spent on it.
    if (pool.threaded || size > pool.blockBytes) return nullptr;
    // The rest of the old block is left unused. With 100-byte blocks and 10 bytes left, a 16-byte
    // piece starts the next block and leaves 84 there.
    if (size > pool.bytesLeft && BlockPoolGrow(&pool) != kOk) return nullptr;
    pool.bytesLeft -= size;
    return std::exchange(pool.free, pool.free + size);
}

}  // namespace

// Only a new block is zeroed; one reused after a reset still holds its old contents.
MemoryBlock BlockAlloc(size_t bytes) { return MemoryBlock(new (std::nothrow) uint8_t[bytes]()); }

BlockPoolPtr BlockPoolCreate(size_t blockBytes, size_t elementSize, size_t blockLimit,
                             bool threaded) {
    if (blockBytes > kMaxBlockBytes) return nullptr;
    auto pool = std::make_unique<BlockPool>();
    pool->blockBytes = blockBytes;
    pool->elementSize = elementSize;
    pool->blockLimit = blockLimit == 0 ? kDefaultBlockLimit : blockLimit;
    pool->threaded = threaded;
    if (!AddBlock(*pool)) return nullptr;
    StartBlock(*pool, 0);
    return pool;
}

Status BlockPoolGrow(BlockPool* pool) {
    if (!pool) return kFtsBadArgument;
    const size_t next = pool->current + 1;
    // Blocks kept by a reset are used first. With three blocks, two steps after a reset allocate
    // nothing and the third adds a block.
    if (next == pool->blocks.size() && !AddBlock(*pool)) return kFtsOutOfMemory;
    StartBlock(*pool, next);
    return kOk;
}

Status BlockPoolUseBlock(BlockPool* pool, size_t block) {
    if (!pool || block >= pool->blocks.size()) return kFtsBadArgument;
    pool->current = block;
    pool->free = pool->blocks[block].get();
    pool->bytesLeft = pool->threaded ? 0 : pool->blockBytes;
    pool->totalBytes += pool->blockBytes + kBlockOverhead;
    return kOk;
}

void* BlockPoolReset(BlockPool* pool) {
    if (!pool) return nullptr;
    // Must come before StartBlock, which counts the first block again.
    pool->totalBytes = 0;
    StartBlock(*pool, 0);
    return pool->free;
}

void BlockPoolThread(void* firstElement, size_t blockBytes, size_t elementSize) {
    // An element too small for a pointer cannot hold a link, so the block stays unchained. This
    // also keeps an element size of 0 out of the division below.
    if (std::min(elementSize, blockBytes) < sizeof(void*)) return;
    auto* element = static_cast<uint8_t*>(firstElement);
    // A block of 100 bytes with 24-byte elements gives four, at 0, 24, 48 and 72. An element
    // larger than the block still counts as one, with a null link.
    for (size_t left = std::max<size_t>(blockBytes / elementSize, 1); left > 0; --left) {
        uint8_t* const next = left > 1 ? element + elementSize : nullptr;
        QvCopy(element, &next, sizeof next);
        element = next;
    }
}

void* BlockPoolCopy(BlockPool* pool, ByteSpan data, size_t headerBytes) {
    if (!pool || headerBytes > kMaxBlockBytes) return nullptr;
    // Rounds up to a multiple of 4: a 4-byte header and 5 bytes of data make 9, and (9 + 3) & ~3
    // is 12.
    const size_t size = (headerBytes + data.size() + kPieceAlignment - 1) & ~(kPieceAlignment - 1);
    uint8_t* piece = TakePiece(*pool, size);
    if (piece) QvCopy(piece + headerBytes, data.data(), data.size());
    return piece;
}

void* BlockPoolFirstFree(const BlockPool* pool) {
    return pool && pool->threaded ? pool->free : nullptr;
}

void* BlockPoolAlloc(BlockPool* pool) {
    return pool && pool->elementSize > 0 ? TakePiece(*pool, pool->elementSize) : nullptr;
}
