// Opening, creating, storing and closing B-trees.
#include "engine/twfs/btree.h"

#include <array>

#include "engine/twfs/btree_state.h"

namespace {

constexpr int32_t kDefaultBlockSize = 1024;
constexpr std::string_view kDefaultFormat = "z4";

// Set in the header of every tree that has been opened, and stored with its next change.
constexpr uint8_t kOpenedFlag = 4;

Status WriteHeader(BTree& tree) {
    FsSeekFile(*tree.file, 0);
    return FsWriteFile(*tree.file, EncodeBtHeader(tree.header)) >= 0 ? kOk : FsGetError();
}

// Frees a tree without storing what its file holds, which may be half a change.
Status Discard(BTree* discarded) {
    // A plain unique_ptr rather than a BTreePtr, whose deleter would call Close and so commit the
    // tree and come back here. A tree held in memory has no file to abandon.
    const std::unique_ptr<BTree> tree(discarded);
    return tree->file ? FsAbandonFile(std::move(tree->file)) : FsSetError(kOk);
}

Status Close(BTree* tree) {
    // The commit comes first because Discard stores nothing. Discard leaves its own code for
    // FsGetError, so the outcome of the commit is set again before returning.
    const Status status = BtCommit(tree);
    Discard(tree);
    return FsSetError(status);
}

}  // namespace

void BtCloser::operator()(BTree* tree) const {
    // A deleter cannot return a status, so the outcome of Close is dropped, and the keeper holds
    // on to the caller's error code meanwhile.
    const FsErrorKeeper keeper;
    Close(tree);
}

BTreePtr BtOpen(std::string_view name, FileSys& store, uint8_t flags, BtContext context) {
    FsFilePtr file = FsOpenFile(store, name, flags);
    std::array<uint8_t, kBtHeaderSize> bytes;
    if (!file || FsReadExactly(*file, 0, bytes) != kOk) return nullptr;
    BtHeader header = DecodeBtHeader(ByteSpan(bytes));
    // The header is checked against the real file size before a tree is built from it.
    if (FsSetError(CheckBtHeader(header, FsFileSize(*file))) != kOk) return nullptr;

    header.flags |= kOpenedFlag;
    // Either side can make the tree read-only: the flags passed by the caller or those stored in
    // the header.
    const bool readOnly = ((flags | header.flags) & (kFsWriteProtected | kFsReadOnly)) != 0;
    return BTreePtr(new BTree{.header = std::move(header),
                              .context = context,
                              .file = std::move(file),
                              .readOnly = readOnly});
}

BTreePtr BtCreate(std::string_view name, const BtParams& params) {
    const int32_t blockSize = params.blockSize != 0 ? params.blockSize : kDefaultBlockSize;
    const BtFormat format(params.format.empty() ? kDefaultFormat : params.format);
    // All arguments are checked before the file is created, so a refusal leaves nothing behind.
    // The upper limit also makes the cast to int16_t below lossless: 32,767 passes and 32,768 is
    // refused.
    if (blockSize < kBtMinBlockSize || blockSize > INT16_MAX || !format.HasKnownKeyType() ||
        params.format.size() > kBtMaxFormatLength) {
        return FsFail(kFsBadArgument, nullptr);
    }
    FsFilePtr file = FsCreateFile(params.store, name, params.flags);
    if (!file) return nullptr;

    // The tree starts as changed, so that closing it without a single insertion still goes through
    // the whole commit.
    BTreePtr tree(new BTree{.header = {.flags = params.flags,
                                       .blockSize = static_cast<int16_t>(blockSize),
                                       .format = format},
                            .file = std::move(file),
                            .changed = true});
    const Status status = WriteHeader(*tree);
    if (status == kOk) return tree;
    // Abandoning sets an error code of its own, so the failed write's status is set again
    // afterwards.
    BtAbandon(std::move(tree));
    return FsFail(status, nullptr);
}

Status BtClose(BTreePtr tree) { return BtCloseEx(tree, /*free=*/true); }

Status BtCloseEx(BTreePtr& tree, bool free) {
    // Releasing the handle leaves the caller with null, so its deleter cannot close the tree
    // twice. A null tree goes to BtCommit, which answers kFsBadArgument.
    return tree && free ? Close(tree.release()) : BtCommit(tree.get());
}

Status BtCommit(BTree* tree) {
    if (!tree) return FsSetError(kFsBadArgument);
    if (!tree->changed) return FsSetError(kOk);
    // Blocks go first, then the header that refers to them, and the file is flushed only when both
    // were written.
    Status status = BtFlushCache(*tree);
    if (status == kOk) status = WriteHeader(*tree);
    if (status == kOk)
        status = FsFlushFile(*tree->file, tree->header.flags & kFsAligned ? kBtHeaderSize : 0);
    // A failure sticks. The tree stays changed, and BtLoadBlock and BtFlushCache refuse with this
    // code from then on, so a second commit gives the same answer instead of storing half a
    // change.
    tree->changed = status != kOk;
    tree->failure = status;
    return status;
}

Status BtFlush(BTree* tree) {
    if (!tree) return FsSetError(kFsBadArgument);
    const Status status = BtFlushCache(*tree);
    // Dirty blocks exist only in the cache, so it is emptied only after all were written. Pointers
    // from BtLoadBlock end here. The header is not written, and `changed` stays set for the next
    // commit.
    if (status == kOk) tree->cache.clear();
    return status;
}

Status BtAbandon(BTreePtr tree) {
    return tree ? Discard(tree.release()) : FsSetError(kFsBadArgument);
}

Status BtDestroy(std::string_view name, FileSys& store) { return FsUnlinkFile(store, name); }

Status BtGetInfo(const BTree* tree, std::string* format, int32_t* keyCount, int32_t* blockSize) {
    if (!tree) return FsSetError(kFsBadArgument);
    if (format) *format = tree->header.format.Text();
    if (keyCount) *keyCount = tree->header.keyCount;
    if (blockSize) *blockSize = tree->header.blockSize;
    return FsSetError(kOk);
}

void BtSetContext(BTree* tree, BtContext context) {
    if (tree && !context.empty()) tree->context = context;
}

BtContext BtGetContext(const BTree* tree) { return tree ? tree->context : BtContext(); }

int32_t BtKeyLength(BtKey key, const BTree& tree) {
    return static_cast<int32_t>(tree.header.format.KeyLength(key));
}

int32_t BtRecordSize(ByteSpan bytes, const BTree& tree) {
    ByteReader in(bytes);
    tree.header.format.SkipRecord(in);
    // Bytes after the record are not an error here; callers that need an exact fit compare the
    // result with the size they passed.
    return in.Ok() ? static_cast<int32_t>(in.Position()) : -1;
}
