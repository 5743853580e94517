// One change of a B-tree, worked out on copies of its blocks, so that the tree takes all of it or
// none.
#pragma once

#include <string>
#include <vector>

#include "engine/twfs/btree_state.h"

class BtEdit {
public:
    explicit BtEdit(BTree& tree) : tree_(tree), header_(tree.header) {}

    // Finds the place of `key`: kOk, kFsNotFound or a failure. An empty tree is given its first
    // leaf.
    Status Find(BtKey key);

    // These act on that place, and may leave the leaf overfull.
    void Insert(BtKey key, ByteSpan record);
    void Erase();
    std::string FoundKey() const { return std::string(leaf_.Key(place_.index)); }

    // Splits whatever has become overfull, and then changes the tree.
    Status Apply();

private:
    // A changed or new block, and the key under which its parent lists it.
    struct Piece {
        int16_t number = kBtNoBlock;
        BtBlock block;
        std::string separator;
    };
    using Pieces = std::vector<Piece>;

    Status BtAllocBlock(int16_t& number);
    Piece BtSplitLeaf(BtBlock& leaf) const;
    Piece BtSplitIndex(BtBlock& block) const;
    Status Divide(Pieces& pieces);
    Status ChainLeaves(Pieces& leaves);
    Status BtInsertIntoParent(Pieces& pieces);

    BTree& tree_;
    BtHeader header_;
    std::vector<BtStep> indexPath_;
    BtStep place_;
    BtBlock leaf_{BtBlockKind::kLeaf};
    Pieces finished_;
    std::vector<int16_t> reused_;  // blocks taken from the free list
};
