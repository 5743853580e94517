// The stored header of a B-tree, and the sizes of keys and records that its format string gives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bytes/bytes.h"
#include "engine/twfs/btree.h"

inline constexpr uint16_t kBtMagic = 0x293B;
inline constexpr uint8_t kBtVersion = 2;
inline constexpr int32_t kBtHeaderSize = 38;
inline constexpr int32_t kBtMinBlockSize = 32;
inline constexpr size_t kBtMaxFormatLength = 15;
inline constexpr size_t kBtLongKeySize = 4;

enum class BtKeyType : char {
    kBytes = 'z',     // text in byte order
    kCaseless = 'i',  // text without case or accents, ligatures expanded
    kSorted = 'S',    // text without case, with some accented letters after z
    kWeighted = 'P',  // text by the sort weights of the title's character tables
    kLong = 'L',      // signed 32-bit numbers
};

// The key type, then one character for each field of the record.
class BtFormat {
public:
    BtFormat() = default;
    explicit BtFormat(std::string_view text);

    const std::string& Text() const { return text_; }
    BtKeyType KeyType() const { return static_cast<BtKeyType>(text_[0]); }
    bool HasKnownKeyType() const;
    bool HasTextKeys() const { return KeyType() != BtKeyType::kLong; }

    // Whether `key` can be stored, and its size if so.
    bool IsKey(BtKey key) const;
    size_t KeyLength(BtKey key) const { return HasTextKeys() ? key.size() + 1 : kBtLongKeySize; }

    // Both fail the reader when the data runs out.
    BtKey ReadKey(ByteReader& in) const {
        return HasTextKeys() ? in.CString() : in.Text(kBtLongKeySize);
    }
    void SkipRecord(ByteReader& in) const;

private:
    std::string text_;
    size_t fixedSize_ = 0;  // of the fixed fields together
    bool variable_ = false;
};

struct BtHeader {
    uint16_t magic = kBtMagic;
    uint8_t version = kBtVersion;
    uint8_t flags = 0;
    int16_t blockSize = 0;
    BtFormat format;
    int16_t firstLeaf = kBtNoBlock;
    int16_t lastLeaf = kBtNoBlock;
    int16_t root = kBtNoBlock;
    int16_t firstFree = kBtNoBlock;
    int16_t blockCount = 0;
    int16_t levels = 0;  // 0 for a tree that never had a key; the last level is the leaves
    int32_t keyCount = 0;
};

BtHeader DecodeBtHeader(ByteReader in);
Bytes EncodeBtHeader(const BtHeader& header);

// kOk, kFsBadVersion, or kFsBadFormat, which includes claiming more than `fileSize` bytes can hold.
Status CheckBtHeader(const BtHeader& header, int64_t fileSize);

// Where a block starts in the tree's file; for the block count, where the file ends.
inline int32_t BtBlockOffset(const BtHeader& header, int16_t block) {
    return kBtHeaderSize + block * header.blockSize;
}
