/*
 * Converts the 16-byte store header and the 9-byte block headers to and from stored bytes, and
 * checks their values. DecodeStoreHeader checks nothing, so CheckStoreHeader has to follow it,
 * while DecodeBlockHeader checks as it decodes. No function here sets the thread's last code.
 */
#include "engine/twfs/store_format.h"

#include "engine/twfs/fs_error.h"

namespace {

// Header flags 2, 4 and 8 describe an open store, and mean nothing on disk.
constexpr uint8_t kStoredFlags = 0xF1;

}  // namespace

StoreHeader DecodeStoreHeader(ByteReader in) {
    // Braced initialisers run in written order, so these reads must follow the stored layout.
    return {.magic = in.U16(),
            .version = in.U8(),
            .flags = static_cast<uint8_t>(in.U8() & kStoredFlags),
            .directoryOffset = in.I32(),
            .firstFree = in.I32(),
            .usedSize = in.I32()};
}

Bytes EncodeStoreHeader(const StoreHeader& header) {
    ByteWriter out;
    out.U16(header.magic).U8(header.version).U8(header.flags);
    return out.I32(header.directoryOffset).I32(header.firstFree).I32(header.usedSize).Release();
}

Status CheckStoreHeader(const StoreHeader& header) {
    const auto inside = [&](int32_t offset) {
        return offset >= kStoreHeaderSize && offset <= header.usedSize;
    };
    // A directory offset of 0, not yet stored, fails here as kFsBadFormat.
    const bool sound = header.magic == kStoreMagic && inside(header.directoryOffset) &&
                       (header.firstFree == kNoFreeBlock || inside(header.firstFree));
    if (!sound) return kFsBadFormat;
    return header.version == kStoreVersion ? kOk : kFsBadVersion;
}

std::optional<BlockHeader> DecodeBlockHeader(ByteReader in, int64_t room) {
    const BlockHeader header{.blockSize = in.I32(), .usedSize = in.I32(), .flags = in.U8()};
    // A file of 100 bytes needs a block of at least 109; the 64-bit sum cannot overflow.
    const bool fits = header.usedSize >= 0 && header.blockSize <= room &&
                      int64_t{header.usedSize} + kBlockHeaderSize <= header.blockSize;
    return in.Ok() && fits ? std::optional{header} : std::nullopt;
}

Bytes EncodeBlockHeader(const BlockHeader& header) {
    return ByteWriter().I32(header.blockSize).I32(header.usedSize).U8(header.flags).Release();
}
