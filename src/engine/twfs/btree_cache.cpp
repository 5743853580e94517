// Moving a B-tree's blocks between its file and its cache.
#include "engine/common/qv_copy.h"
#include "engine/twfs/btree_state.h"

namespace {

Status BtWriteBlock(BTree& tree, int16_t number, const BtBlock& block) {
    FsSeekFile(*tree.file, BtBlockOffset(tree.header, number));
    // Encode pads to the full block size, so the old contents are replaced completely.
    return FsWriteFile(*tree.file, block.Encode(tree.header.blockSize)) >= 0 ? kOk : FsGetError();
}

}  // namespace

// The buffer may be shorter than a block; BtAllocBlock reads only the link at its start. A tree
// without a file is served from its image.
Status BtReadBlock(BTree& tree, int16_t number, std::span<uint8_t> buffer) {
    if (number < 0 || number >= tree.header.blockCount) return FsSetError(kFsBadBlock);
    const int32_t offset = BtBlockOffset(tree.header, number);
    if (tree.file) return FsReadExactly(*tree.file, offset, buffer);
    QvCopy(buffer.data(), &tree.image[offset], buffer.size());
    return kOk;
}

const BtBlock* BtLoadBlock(BTree& tree, int16_t number, BtBlockKind kind) {
    // After a failed commit the cache and the file may disagree, so no block is handed out any
    // more.
    if (tree.failure != kOk) return FsFail(tree.failure, nullptr);
    if (!BtIsCached(tree, number)) {
        Bytes stored(tree.header.blockSize);
        if (BtReadBlock(tree, number, stored) != kOk) return nullptr;
        std::optional<BtBlock> block = BtBlock::Decode(ByteSpan(stored), kind, tree.header.format);
        if (!block) return FsFail(kFsBadFormat, nullptr);
        BtPutBlock(tree, number, std::move(*block), /*dirty=*/false);
    }
    const BtBlock& block = tree.cache[number]->block;
    // Stored blocks do not say which kind they are; the caller's level decides. A block cached as
    // one kind and then reached as the other means a damaged tree.
    return block.Kind() == kind ? &block : FsFail(kFsBadFormat, nullptr);
}

bool BtIsCached(const BTree& tree, int16_t number) {
    return number >= 0 && number < std::ssize(tree.cache) && tree.cache[number];
}

void BtPutBlock(BTree& tree, int16_t number, BtBlock block, bool dirty) {
    // Each block has its own allocation, so growing the table leaves pointers to other blocks
    // valid, on which the path kept by BtDescend relies. Replacing a block frees the old one.
    tree.cache.resize(tree.header.blockCount);
    tree.cache[number] = std::make_unique<BtCachedBlock>(BtCachedBlock{std::move(block), dirty});
}

Status BtFlushCache(BTree& tree) {
    if (tree.failure != kOk) return FsSetError(tree.failure);
    for (int16_t number = 0; number < std::ssize(tree.cache); ++number) {
        BtCachedBlock* cached = tree.cache[number].get();
        if (!cached || !cached->dirty) continue;
        if (const Status status = BtWriteBlock(tree, number, cached->block)) return status;
        // Cleared one by one, so after a failure the blocks not yet written are still marked.
        cached->dirty = false;
    }
    return FsSetError(kOk);
}
