#include "titlebuilder/store_writer.h"

#include <stdexcept>

namespace titlebuilder {
namespace {

constexpr int32_t kTreeBlockSize = 2048;

}  // namespace

void ThrowIfFailed(Status status, std::string_view what) {
    if (status == kOk) return;
    throw std::runtime_error("cannot write " + std::string(what) + ": code " +
                             std::to_string(status));
}

StoreWriter::StoreWriter(const std::string& path) {
    if (const std::optional<FileMoniker> moniker = FmFromPath(path)) {
        store_ = FsCreateSystem(*moniker);
    }
    if (!store_) ThrowIfFailed(FsGetError(), path);
}

void StoreWriter::WriteFile(std::string_view name, ByteSpan content) {
    ThrowIfFailed(FsWriteWholeFile(*store_, name, content), name);
}

void StoreWriter::WriteTree(std::string_view name, std::string_view format,
                            const TreeEntries& entries, BtContext context) {
    BTreePtr tree =
        BtCreate(name, {.store = *store_, .blockSize = kTreeBlockSize, .format = format});
    if (!tree) ThrowIfFailed(FsGetError(), name);
    BtSetContext(tree.get(), context);
    for (const auto& [key, record] : entries) {
        const Status status = BtInsert(tree.get(), key, record);
        if (status != kFsKeyExists) ThrowIfFailed(status, name);
    }
    ThrowIfFailed(BtClose(std::move(tree)), name);
}

void StoreWriter::Close() { ThrowIfFailed(FsCloseSystem(std::move(store_)), "the directory"); }

}  // namespace titlebuilder
