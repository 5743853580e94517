// Small B-trees saved in plain files, laid out as in an internal file.
#include "engine/twfs/btree_state.h"

namespace {

constexpr int32_t kMaxImageSize = kBtHeaderSize + 65'534;

}  // namespace

Status BtSaveImage(BTree* tree, std::string_view path) {
    if (!tree) return FsSetError(kFsBadArgument);
    BtHeader header = tree->header;
    header.flags = 0;
    if (BtBlockOffset(header, header.blockCount) > kMaxImageSize) return FsSetError(kFsFailed);
    if (const Status status = BtFlushCache(*tree)) return status;

    ByteWriter image;
    image.Append(EncodeBtHeader(header));
    Bytes block(header.blockSize);
    for (int16_t number = 0; number < header.blockCount; ++number) {
        if (BtReadBlock(*tree, number, block) != kOk) return FsSetError(kFsFailed);
        image.Append(block);
    }
    const std::optional<FileMoniker> moniker = FmFromPath(path);
    Fid fid = moniker ? FidCreate(*moniker) : Fid();
    if (!fid) return FsSetError(kFsCannotCreate);
    const bool written = FidWriteExactly(fid, 0, image.View()) == kOk && FidClose(fid) == kOk;
    return FsSetError(written ? kOk : kFsWriteFailed);
}

BTreePtr BtLoadImage(std::string_view path) {
    const std::optional<FileMoniker> moniker = FmFromPath(path);
    Fid fid = moniker ? FidOpen(*moniker, OsAccess::kRead, OsSharing::kDenyWrite) : Fid();
    if (!fid) return FsFail(kFsNotFound, nullptr);
    Bytes image(kBtHeaderSize);
    if (FidReadExactly(fid, 0, image) != kOk) return FsFail(kFsReadFailed, nullptr);

    // An image that claims too much is told apart below, as too large or as cut short.
    BtHeader header = DecodeBtHeader(ByteSpan(image));
    if (const Status status = CheckBtHeader(header, INT32_MAX)) return FsFail(status, nullptr);
    const int32_t size = BtBlockOffset(header, header.blockCount);
    if (size > kMaxImageSize) return FsFail(kFsUnsupported, nullptr);
    if (const Status status = CheckBtHeader(header, size)) return FsFail(status, nullptr);
    image.resize(size);
    if (FidReadExactly(fid, 0, image) != kOk) return FsFail(kFsReadFailed, nullptr);
    return BTreePtr(
        new BTree{.header = std::move(header), .image = std::move(image), .readOnly = true});
}
