// The way from a B-tree's root to the place of a key.
#include "engine/common/ascii.h"
#include "engine/twfs/btree_state.h"

namespace {

// The number of leading keys in `block` for which `isBefore` holds.
template <typename Predicate>
int32_t CountLeading(const BtBlock& block, Predicate isBefore) {
    int32_t low = 0;
    for (int32_t high = block.Count(); low < high;) {
        const int32_t middle = (low + high) / 2;
        if (isBefore(block.Key(middle))) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// The child that holds `key`.
int32_t BtIndexScan(const BTree& tree, const BtBlock& block, BtKey key) {
    return CountLeading(block, [&](BtKey stored) { return BtCompareKeys(stored, key, tree) <= 0; });
}

// Different spellings can weigh the same. Of such a run, which starts at `index`, the one spelled
// as `key` is the match; failing that the first, provided that the run ends inside the leaf.
bool ChooseSpelling(const BTree& tree, const BtBlock& leaf, BtKey key, int32_t& index) {
    const int32_t first = index;
    for (; index < leaf.Count(); ++index) {
        if (EqualsIgnoringCase(leaf.Key(index), key)) return true;
        if (BtCompareKeys(leaf.Key(index), key, tree) != 0) {
            index = first;
            return true;
        }
    }
    return false;
}

// Sets `index` to the entry that has `key`, or to where it would be inserted.
bool BtLeafScan(const BTree& tree, const BtBlock& leaf, BtKey key, int32_t& index) {
    index = CountLeading(leaf, [&](BtKey stored) { return BtCompareKeys(stored, key, tree) < 0; });
    if (index == leaf.Count() || BtCompareKeys(leaf.Key(index), key, tree) != 0) return false;
    return tree.header.format.KeyType() != BtKeyType::kWeighted ||
           ChooseSpelling(tree, leaf, key, index);
}

}  // namespace

Status BtDescend(BTree& tree, BtKey key, BtStep& leaf, std::vector<BtStep>* indexPath) {
    int16_t number = tree.header.root;
    for (int level = 1; level < tree.header.levels; ++level) {
        const BtBlock* block = BtLoadBlock(tree, number, BtBlockKind::kIndex);
        if (!block) return FsGetError();
        const int32_t child = BtIndexScan(tree, *block, key);
        if (indexPath) indexPath->push_back({.number = number, .block = block, .index = child});
        number = block->Child(child);
    }
    leaf = {.number = number, .block = BtLoadBlock(tree, number, BtBlockKind::kLeaf)};
    if (!leaf.block) return FsGetError();
    return BtLeafScan(tree, *leaf.block, key, leaf.index) ? kOk : kFsNotFound;
}
