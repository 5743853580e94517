// What the B-tree's own sources share: the open tree, its block cache and the descent to a leaf.
#pragma once

#include <memory>
#include <vector>

#include "engine/twfs/btree.h"
#include "engine/twfs/btree_block.h"
#include "engine/twfs/btree_format.h"

// A block is read once and then kept until BtFlush, so a tree in use costs no reads at all and its
// cache stays in proportion to its file. Changed blocks wait here until they are flushed.
struct BtCachedBlock {
    BtBlock block;
    bool dirty = false;
};

struct BTree {
    BtHeader header;
    BtContext context;
    FsFilePtr file;  // null for an image
    Bytes image;     // an image's header and blocks
    bool readOnly = false;
    bool changed = false;  // since it was last stored

    // Set when storing failed: the file has lost the changes, and the tree no longer matches it.
    Status failure = kOk;

    std::vector<std::unique_ptr<BtCachedBlock>> cache;  // by block number
};

// Reads the start of a block as it is stored.
Status BtReadBlock(BTree& tree, int16_t number, std::span<uint8_t> buffer);

// Null on failure. The pointer is good until the tree is changed or flushed.
const BtBlock* BtLoadBlock(BTree& tree, int16_t number, BtBlockKind kind);

bool BtIsCached(const BTree& tree, int16_t number);

// Replaces a block in the cache.
void BtPutBlock(BTree& tree, int16_t number, BtBlock block, bool dirty);

// Writes the changed blocks to the tree's file.
Status BtFlushCache(BTree& tree);

// One block on the way from the root to a leaf.
struct BtStep {
    int16_t number = kBtNoBlock;
    const BtBlock* block = nullptr;
    int32_t index = 0;  // the child taken, or the entry that has or would have the key
};

// Finds the place of `key` in a tree that has levels: kOk, kFsNotFound or the code of a failed
// read. `indexPath`, when given, receives the steps above the leaf, from the root down.
Status BtDescend(BTree& tree, BtKey key, BtStep& leaf, std::vector<BtStep>* indexPath);
