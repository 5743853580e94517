// The stored headers of a file store and of its blocks.
#pragma once

#include <cstdint>
#include <optional>

#include "bytes/bytes.h"
#include "engine/common/status.h"

inline constexpr uint16_t kStoreMagic = 0x5F3F;
inline constexpr uint16_t kUnusableStoreMagic = 0;
inline constexpr uint8_t kStoreVersion = 3;
inline constexpr int32_t kStoreHeaderSize = 16;
inline constexpr int32_t kBlockHeaderSize = 9;
inline constexpr int32_t kNoFreeBlock = -1;

struct StoreHeader {
    uint16_t magic = kStoreMagic;
    uint8_t version = kStoreVersion;
    uint8_t flags = 0;
    int32_t directoryOffset = 0;  // 0 until a new store's directory is stored
    int32_t firstFree = kNoFreeBlock;
    int32_t usedSize = kStoreHeaderSize;  // the end of the last block

    friend bool operator==(const StoreHeader&, const StoreHeader&) = default;
};

StoreHeader DecodeStoreHeader(ByteReader in);
Bytes EncodeStoreHeader(const StoreHeader& header);

// kOk, kFsBadFormat or kFsBadVersion.
Status CheckStoreHeader(const StoreHeader& header);

// In front of every internal file.
struct BlockHeader {
    int32_t blockSize = 0;  // this header included
    int32_t usedSize = 0;   // the file's length
    uint8_t flags = 0;
};

// Nullopt when the block claims more than `room` bytes.
std::optional<BlockHeader> DecodeBlockHeader(ByteReader in, int64_t room);
Bytes EncodeBlockHeader(const BlockHeader& header);
