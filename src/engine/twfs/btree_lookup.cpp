// Finding entries of a B-tree, and moving between them along the chain of leaves.
#include <algorithm>

#include "engine/twfs/btree_state.h"

namespace {

// An entry, counted from the start of some leaf: the index may lie outside it until the cursor has
// followed the chain. Leaves that deletions emptied are passed over on the way.
class Cursor {
public:
    explicit Cursor(BTree& tree) : tree_(tree) {}

    Status Enter(int16_t leaf, int64_t index) {
        number_ = leaf;
        index_ = index;
        leaf_ = BtLoadBlock(tree_, leaf, BtBlockKind::kLeaf);
        return leaf_ ? kOk : FsGetError();
    }

    // Follows the chain to the leaf that has the entry, or to the chain's end.
    Status Follow() {
        for (int steps = 0; steps <= tree_.header.blockCount; ++steps) {
            const bool back = index_ < 0;
            if (OnEntry() || (back ? leaf_->previous : leaf_->next) == kBtNoBlock) return kOk;
            if (const Status status = back ? StepBack() : StepOn()) return status;
        }
        return kFsBadFormat;
    }

    // Follow, but a cursor that runs off the chain comes back to the first or last entry, and
    // `excess` says how far beyond that it was. kFsNotFound when there is no entry at all.
    Status Settle(int64_t& excess) {
        if (const Status status = Follow()) return status;
        const int64_t nearest = OnEntry() ? index_ : index_ < 0 ? 0 : leaf_->Count() - 1;
        excess = index_ - nearest;
        index_ = nearest;
        if (const Status status = Follow()) return status;
        return OnEntry() ? kOk : kFsNotFound;
    }

    void Advance(int64_t count) { index_ += count; }
    int32_t LeafCount() const { return leaf_->Count(); }
    bool OnEntry() const { return index_ >= 0 && index_ < leaf_->Count(); }

    // The index may also be the leaf's count here.
    BtPosition Position() const {
        const auto index = static_cast<int32_t>(index_);
        return {.block = number_,
                .index = index,
                .offset = kBtFirstOffset + static_cast<int32_t>(leaf_->SizeBefore(index))};
    }

    void Read(std::string* key, Bytes* record) const {
        const auto index = static_cast<int32_t>(index_);
        if (key) *key = leaf_->Key(index);
        if (record) record->assign(leaf_->Value(index).begin(), leaf_->Value(index).end());
    }

private:
    // A link must be returned by its target and never lead back to the start: so a caller that
    // walks a damaged chain entry by entry still comes to an end.
    Status StepOn() {
        const int16_t from = number_;
        if (const Status status = Enter(leaf_->next, index_ - leaf_->Count())) return status;
        return leaf_->previous == from && number_ != tree_.header.firstLeaf ? kOk : kFsBadFormat;
    }

    Status StepBack() {
        const int16_t from = number_;
        if (const Status status = Enter(leaf_->previous, index_)) return status;
        index_ += leaf_->Count();
        return leaf_->next == from && number_ != tree_.header.lastLeaf ? kOk : kFsBadFormat;
    }

    BTree& tree_;
    int16_t number_ = kBtNoBlock;
    const BtBlock* leaf_ = nullptr;
    int64_t index_ = 0;
};

enum class End { kFirst, kLast };

Status ReadEnd(BTree* tree, End end, std::string* key, Bytes* record, BtPosition* position) {
    if (!tree) return kFsBadArgument;
    if (tree->header.keyCount == 0) return kFsNotFound;
    Cursor cursor(*tree);
    if (const Status status =
            cursor.Enter(end == End::kFirst ? tree->header.firstLeaf : tree->header.lastLeaf, 0))
        return status;
    if (end == End::kLast) cursor.Advance(cursor.LeafCount() - 1);
    if (const Status status = cursor.Follow()) return status;
    if (!cursor.OnEntry()) return kFsNotFound;
    cursor.Read(key, record);
    if (position) *position = cursor.Position();
    return kOk;
}

Status Lookup(BTree* tree, BtKey key, BtPosition& position, Bytes* record, bool exact) {
    if (!tree || (!tree->header.format.HasTextKeys() && key.size() != kBtLongKeySize))
        return kFsBadArgument;
    if (tree->header.levels == 0) return kFsNotFound;
    BtStep leaf;
    const Status found = BtDescend(*tree, key, leaf, nullptr);
    if (found != kOk && found != kFsNotFound) return found;

    Cursor cursor(*tree);
    cursor.Enter(leaf.number, leaf.index);
    if (found == kOk) cursor.Read(nullptr, record);
    if (const Status status = exact ? kOk : cursor.Follow()) return status;
    if (exact || cursor.OnEntry()) position = cursor.Position();
    return found;
}

}  // namespace

Status BtLookup(BTree* tree, BtKey key, BtPosition* position, Bytes* record, bool exact) {
    BtPosition place;
    const Status status = Lookup(tree, key, place, record, exact || !position);
    if (position) *position = place;
    return FsSetError(status);
}

Status BtFirstEntry(BTree* tree, std::string* key, Bytes* record, BtPosition* position) {
    return FsSetError(ReadEnd(tree, End::kFirst, key, record, position));
}

Status BtLastEntry(BTree* tree, std::string* key, Bytes* record, BtPosition* position) {
    return FsSetError(ReadEnd(tree, End::kLast, key, record, position));
}

Status BtGetEntry(BTree* tree, BtPosition position, std::string* key, size_t keyBufferSize,
                  Bytes* record) {
    if (!tree) return FsSetError(kFsBadArgument);
    if (position.block == kBtNoBlock) return FsSetError(kFsBadBlock);
    if (tree->header.keyCount == 0) return FsSetError(kFsNotFound);
    Cursor cursor(*tree);
    if (const Status status = cursor.Enter(position.block, position.index)) return status;
    if (!cursor.OnEntry()) return FsSetError(kFsBadBlock);

    cursor.Read(key, record);
    const size_t terminator = tree->header.format.HasTextKeys() && keyBufferSize > 0 ? 1 : 0;
    if (key) key->resize(std::min(key->size(), keyBufferSize - terminator));
    return FsSetError(kOk);
}

Status BtMovePosition(BTree* tree, BtPosition position, int32_t count, int32_t* moved,
                      BtPosition* result) {
    if (!tree) return FsSetError(kFsBadArgument);
    if (moved) *moved = 0;
    Cursor cursor(*tree);
    int64_t excess = 0;
    if (const Status status = cursor.Enter(position.block, position.index)) return status;
    cursor.Advance(count);
    if (const Status status = cursor.Settle(excess)) return FsSetError(status);

    if (moved) *moved = static_cast<int32_t>(count - excess);
    if (result) *result = cursor.Position();
    return FsSetError(excess == 0 ? kOk : kFsNotFound);
}

Status BtMoveNext(BTree* tree, BtPosition position, BtPosition* result) {
    return BtMovePosition(tree, position, 1, nullptr, result);
}
