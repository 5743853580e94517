/*
 * Carries out one change of a tree on copies. Find descends to the leaf, remembers the index
 * blocks on the way and copies the leaf and header; Insert and Erase then alter that copy. Apply
 * splits what no longer fits, relinks the leaves and passes separators upward until a level ends
 * in a single block. Only then are the header and the finished blocks put into the tree, so an
 * earlier failure leaves its header and contents as they were. Find must come first, and an edit
 * is used for one Apply.
 */
#include "engine/twfs/btree_edit.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The first entry that ends in the second half of a block, or the last one.
int32_t MiddleEntry(const BtBlock& block, int16_t blockSize) {
    // For blocks of 1024 this is 510. With entries of 200 bytes, 200 and 400 pass and 600 does
    // not, so the result is entry 2, which spans bytes 400 to 600.
    const size_t half = blockSize / 2 - sizeof(int16_t);
    int32_t index = 0;
    while (index + 1 < block.Count() && block.SizeBefore(index + 1) <= half) ++index;
    return index;
}

}  // namespace

Status BtEdit::Find(BtKey key) {
    if (header_.levels == 0) {
        if (const Status status = BtAllocBlock(place_.number)) return status;
        // The only leaf is root, first and last at once. This is noted in the header copy and
        // reaches the tree with Apply.
        header_.root = header_.firstLeaf = header_.lastLeaf = place_.number;
        header_.levels = 1;
        return kFsNotFound;
    }
    const Status status = BtDescend(tree_, key, place_, &indexPath_);
    // The copy is also needed when the key is absent, as the entry will be inserted there. Without
    // a block the descent failed.
    if (place_.block) leaf_ = *place_.block;
    return status;
}

void BtEdit::Insert(BtKey key, ByteSpan record) {
    leaf_.Insert(place_.index, key, record, header_.format);
    // The count stops at its limit instead of overflowing, and Erase likewise keeps it from going
    // below zero.
    if (header_.keyCount < INT32_MAX) ++header_.keyCount;
}

void BtEdit::Erase() {
    leaf_.Erase(place_.index);
    if (header_.keyCount > 0) --header_.keyCount;
}

Status BtEdit::Apply() {
    Pieces pieces;
    pieces.push_back({.number = place_.number, .block = std::move(leaf_)});
    if (const Status status = Divide(pieces)) return status;
    if (const Status status = ChainLeaves(pieces)) return status;
    // Each round handles one level. If a leaf splits in two, its parent takes one separator; if
    // that overfills the parent, it splits and the next round goes higher, at last to a new root.
    while (pieces.size() > 1) {
        if (const Status status = BtInsertIntoParent(pieces)) return status;
        if (const Status status = Divide(pieces)) return status;
    }
    finished_.push_back(std::move(pieces.front()));

    // The header must come first, because BtPutBlock sizes the cache by its block count and new
    // blocks may lie beyond the old one. Nothing from here on returns a failure.
    tree_.header = header_;
    tree_.changed = true;
    for (Piece& piece : finished_)
        BtPutBlock(tree_, piece.number, std::move(piece.block), /*dirty=*/true);
    return kOk;
}

Status BtEdit::BtAllocBlock(int16_t& number) {
    if (header_.firstFree == kBtNoBlock) {
        // Block numbers are int16_t, so the file cannot grow past 32,767 blocks, the last being
        // 32,766.
        if (header_.blockCount == INT16_MAX) return kFsFailed;
        number = header_.blockCount++;
        return kOk;
    }
    number = header_.firstFree;
    // A damaged list may run in a circle or into a block that is in use.
    if (BtIsCached(tree_, number) || std::count(reused_.begin(), reused_.end(), number))
        return kFsBadFormat;
    std::array<uint8_t, sizeof(int16_t)> link;
    if (const Status status = BtReadBlock(tree_, number, link)) return status;
    // A free block starts with the number of the next free one. Taking it changes only the header
    // copy, so the block stays on the list if the edit fails.
    header_.firstFree = ByteReader(link).I16();
    reused_.push_back(number);
    return kOk;
}

// The separator is a copy of the new leaf's first key.
BtEdit::Piece BtEdit::BtSplitLeaf(BtBlock& leaf) const {
    // At least one entry stays behind. If the first entry alone passes the middle, MiddleEntry
    // gives 0, and splitting there would empty the old leaf and leave the new one just as
    // overfull, without end.
    Piece piece{.block = leaf.SplitOff(std::max(MiddleEntry(leaf, header_.blockSize), 1))};
    piece.separator = piece.block.Key(0);
    return piece;
}

// The middle key moves up as the separator, and its child becomes the new block's first.
BtEdit::Piece BtEdit::BtSplitIndex(BtBlock& block) const {
    Piece piece{.block = block.SplitOff(MiddleEntry(block, header_.blockSize))};
    piece.separator = piece.block.Key(0);
    // Child(1) reads the value of entry 0, so it must be taken before that entry is erased.
    // Splitting keys a to e at c leaves a and b, moves c up, and gives the new block d and e with
    // c's child in front.
    piece.block.firstChild = piece.block.Child(1);
    piece.block.Erase(0);
    return piece;
}

// Splits until every piece fits: with large entries, halving once may not be enough.
Status BtEdit::Divide(Pieces& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        while (!pieces[i].block.Fits(header_.blockSize)) {
            // Taken anew in each turn, since the insertion below may move the pieces. The new
            // piece lands at i + 1 and is tested in its turn.
            BtBlock& block = pieces[i].block;
            Piece piece =
                block.Kind() == BtBlockKind::kLeaf ? BtSplitLeaf(block) : BtSplitIndex(block);
            if (const Status status = BtAllocBlock(piece.number)) return status;
            pieces.insert(pieces.begin() + i + 1, std::move(piece));
        }
    }
    return kOk;
}

Status BtEdit::ChainLeaves(Pieces& leaves) {
    if (leaves.size() == 1) return kOk;
    // The first piece still has the old leaf's link, which must be read before the loop overwrites
    // it. If leaf 3 was followed by 7 and splits off 12, the chain becomes 3, 12, 7.
    const int16_t follower = leaves.front().block.next;
    for (size_t i = 1; i < leaves.size(); ++i) {
        leaves[i - 1].block.next = leaves[i].number;
        leaves[i].block.previous = leaves[i - 1].number;
    }
    leaves.back().block.next = follower;
    if (follower == kBtNoBlock) {
        header_.lastLeaf = leaves.back().number;
        return kOk;
    }
    const BtBlock* block = BtLoadBlock(tree_, follower, BtBlockKind::kLeaf);
    if (!block) return FsGetError();
    // The follower's back link changes too, so a copy of it joins the finished blocks. The leaf
    // before needs nothing, as the first piece keeps its number.
    finished_.push_back({.number = follower, .block = *block});
    finished_.back().block.previous = leaves.back().number;
    return kOk;
}

// Lists the new pieces in the block above, or in a new root, which then replaces them in `pieces`.
Status BtEdit::BtInsertIntoParent(Pieces& pieces) {
    Piece parent{.block = BtBlock(BtBlockKind::kIndex)};
    int32_t index = 0;
    if (indexPath_.empty()) {
        if (const Status status = BtAllocBlock(parent.number)) return status;
        // The old root keeps its number and becomes the first child of the new one, so only the
        // pieces after it need entries.
        parent.block.firstChild = std::exchange(header_.root, parent.number);
        ++header_.levels;
    } else {
        parent = {.number = indexPath_.back().number, .block = *indexPath_.back().block};
        index = indexPath_.back().index;
        indexPath_.pop_back();
    }
    // Piece 0 is already listed under its number. The entry at `index` lies just behind the child
    // that was followed, so with index 2 and two new pieces, entries 2 and 3 are added in key
    // order.
    for (size_t i = 1; i < pieces.size(); ++i) {
        parent.block.Insert(index++, pieces[i].separator, ByteWriter().I16(pieces[i].number).View(),
                            header_.format);
    }
    std::move(pieces.begin(), pieces.end(), std::back_inserter(finished_));
    pieces.clear();
    pieces.push_back(std::move(parent));
    return kOk;
}
