// Inserting, replacing and deleting entries. Deletion never merges or frees blocks.
#include "engine/twfs/btree_edit.h"

namespace {

Status CheckKey(const BTree* tree, BtKey key) {
    if (!tree) return kFsBadArgument;
    if (tree->readOnly) return kFsAccessDenied;
    // For a well-formed key this is kOk, or the code of an earlier failed commit.
    return tree->header.format.IsKey(key) ? tree->failure : kFsBadArgument;
}

Status CheckEntry(const BTree& tree, BtKey key, ByteSpan record) {
    // The record must fill its bytes exactly; one that is cut short gives -1 and never matches.
    if (BtRecordSize(record, tree) != std::ssize(record)) return kFsBadArgument;
    // With blocks of 1024, key and record may take 512 bytes together. An entry of that size still
    // fits a leaf of its own beside the 8-byte header, so splitting can always succeed.
    return BtKeyLength(key, tree) + std::ssize(record) <= tree.header.blockSize / 2 ? kOk
                                                                                    : kFsFailed;
}

Status Insert(BTree& tree, BtKey key, ByteSpan record) {
    BtEdit edit(tree);
    const Status found = edit.Find(key);
    // A key that is present is reported before the record is looked at. For an empty tree, Find
    // has by now set up a first leaf, but only in the edit, so a refusal below leaves the tree as
    // it was.
    if (found != kFsNotFound) return found == kOk ? kFsKeyExists : found;
    if (const Status status = CheckEntry(tree, key, record)) return status;
    edit.Insert(key, record);
    return edit.Apply();
}

// The stored key keeps its spelling.
Status Replace(BTree& tree, BtKey key, ByteSpan record) {
    BtEdit edit(tree);
    if (const Status status = edit.Find(key)) return status;
    // A copy, since Erase removes the bytes in the leaf. The size is checked with this key, which
    // is the one that goes back in.
    const std::string storedKey = edit.FoundKey();
    if (const Status status = CheckEntry(tree, storedKey, record)) return status;
    edit.Erase();
    edit.Insert(storedKey, record);
    return edit.Apply();
}

Status Delete(BTree& tree, BtKey key) {
    BtEdit edit(tree);
    if (const Status status = edit.Find(key)) return status;
    // Only the leaf changes. Separators above may name a deleted key and still divide the
    // remaining keys correctly.
    edit.Erase();
    return edit.Apply();
}

}  // namespace

Status BtInsert(BTree* tree, BtKey key, ByteSpan record) {
    const Status refusal = CheckKey(tree, key);
    return FsSetError(refusal != kOk ? refusal : Insert(*tree, key, record));
}

Status BtInsertOrReplace(BTree* tree, BtKey key, ByteSpan record) {
    const Status refusal = CheckKey(tree, key);
    return FsSetError(refusal != kOk ? refusal : Replace(*tree, key, record));
}

Status BtDelete(BTree* tree, BtKey key) {
    const Status refusal = CheckKey(tree, key);
    return FsSetError(refusal != kOk ? refusal : Delete(*tree, key));
}
