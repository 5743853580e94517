/*
 * Reads and rewrites memo texts in a file of equal blocks, in either of two formats. Write first
 * reads the old memo, then overwrites it in place if the new one needs no more blocks, or else
 * passes it to Append. The file's size is kept in size_, which bounds every read and places the
 * next appended memo, so each write that can lengthen the file must update it.
 */
#include "dbase/db_memo_file.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr size_t kBlockSizeOffset = 20;
constexpr uint32_t kStandardBlockSize = 512;

constexpr uint32_t kMemoSignature = 0x0008FFFF;
constexpr uint32_t kMemoHeaderSize = 8;  // signature and length; the length counts them too
constexpr char kEndMark = 0x1A;

}  // namespace

std::optional<DbMemoFile> DbMemoFile::Open(std::unique_ptr<DbFile> file, DbMemoFormat format) {
    uint32_t blockSize = 0;
    if (format == DbMemoFormat::kDbase4) {
        std::array<uint8_t, 2> stored;
        if (!file->ReadAt(kBlockSizeOffset, stored)) return std::nullopt;
        blockSize = ByteReader(stored).U16();
    }
    // A stored size of 0 becomes 512; left at 0 it would make BlocksFor divide by zero.
    return DbMemoFile(std::move(file), format, blockSize ? blockSize : kStandardBlockSize);
}

// The size comes from file_, as the parameter has been moved from by then; this needs file_
// declared before size_.
DbMemoFile::DbMemoFile(std::unique_ptr<DbFile> file, DbMemoFormat format, uint32_t blockSize)
    : file_(std::move(file)), format_(format), blockSize_(blockSize), size_(file_->Size()) {}

std::optional<std::string> DbMemoFile::Read(uint32_t block) const {
    if (block == kNoMemo) return "";
    const uint64_t offset = OffsetOf(block);
    // Also keeps the subtraction in ReadUpTo from wrapping around.
    if (offset >= size_) return std::nullopt;
    return format_ == DbMemoFormat::kDbase4 ? ReadCounted(offset) : ReadUpToEndMark(offset);
}

// The last block of a file is often cut short. `offset` lies within the file.
std::optional<Bytes> DbMemoFile::ReadUpTo(uint64_t offset, uint32_t count) const {
    // At offset 1024 of a file of 1100 bytes, a count of 512 yields 76 bytes.
    Bytes bytes(std::min<uint64_t>(count, size_ - offset));
    if (!file_->ReadAt(offset, bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> DbMemoFile::ReadCounted(uint64_t offset) const {
    // Most memos fit one standard block, and so cost one read.
    std::optional<Bytes> bytes = ReadUpTo(offset, kStandardBlockSize);
    if (!bytes) return std::nullopt;
    ByteReader header(*bytes);
    const uint32_t signature = header.U32();
    const uint32_t length = header.U32();
    // A length of 13 means 5 characters of text. Checking it against the file's size comes before
    // the second read, so a damaged length cannot ask for a huge buffer.
    if (signature != kMemoSignature || length < kMemoHeaderSize || length > size_ - offset)
        return std::nullopt;
    if (length > bytes->size()) bytes = ReadUpTo(offset, length);
    if (!bytes) return std::nullopt;
    return std::string(AsText(*bytes).substr(kMemoHeaderSize, length - kMemoHeaderSize));
}

std::optional<std::string> DbMemoFile::ReadUpToEndMark(uint64_t offset) const {
    std::string text;
    for (; offset < size_; offset += blockSize_) {
        const std::optional<Bytes> block = ReadUpTo(offset, blockSize_);
        if (!block) break;
        const size_t end = AsText(*block).find(kEndMark);
        // Without an end mark `end` is npos, and the whole block is taken.
        text += AsText(*block).substr(0, end);
        if (end != std::string_view::npos) return text;
    }
    return std::nullopt;
}

Bytes DbMemoFile::Stored(std::string_view text) const {
    ByteWriter out;
    if (format_ == DbMemoFormat::kDbase4)
        return out.U32(kMemoSignature).U32(kMemoHeaderSize + text.size()).Text(text).Release();
    return out.Text(text).U8(kEndMark).U8(kEndMark).Release();
}

DbError DbMemoFile::Write(uint32_t& block, std::string_view text) {
    const bool counted = format_ == DbMemoFormat::kDbase4;
    // An end mark inside the text would cut it short at the next read.
    if (!counted && text.find(kEndMark) != std::string_view::npos) return DbError::kDoesNotFit;
    const std::optional<std::string> old = Read(block);
    if (!old) return DbError::kDamagedMemo;
    if (text == *old) return DbError::kNone;

    // Only the characters change; the length or end mark stays valid. An empty text for kNoMemo
    // has already returned above, so block 0 is never overwritten here.
    if (text.size() == old->size()) {
        const uint64_t start = OffsetOf(block) + (counted ? kMemoHeaderSize : 0);
        return file_->WriteAt(start, AsBytes(text)) ? DbError::kNone : DbError::kWriteFailed;
    }

    Bytes stored = Stored(text);
    // The old memo may have a single end mark, and the next one may start right behind it.
    const uint64_t oldSize = old->size() + (counted ? kMemoHeaderSize : 1);
    // With dBASE III blocks of 512, an old text of 100 characters fills one block. A new one of
    // 510 plus two end marks still fits; one of 511 needs 513 bytes and is appended.
    if (block == kNoMemo || BlocksFor(stored.size()) > BlocksFor(oldSize))
        return Append(block, std::move(stored));

    if (!file_->WriteAt(OffsetOf(block), stored)) return DbError::kWriteFailed;
    // A last block that was cut short may have grown.
    size_ = std::max(size_, OffsetOf(block) + stored.size());
    return DbError::kNone;
}

DbError DbMemoFile::Append(uint32_t& block, Bytes stored) {
    // Starts at the first whole block behind the end, and never at block 0: 1100 bytes in blocks
    // of 512 give block 3.
    const uint64_t first = BlocksFor(std::max<uint64_t>(size_, kStandardBlockSize));
    const uint64_t nextFree = first + BlocksFor(stored.size());
    if (nextFree > UINT32_MAX) return DbError::kDoesNotFit;

    // Zeros fill the last block, so the file ends on a block boundary.
    stored.resize(BlocksFor(stored.size()) * blockSize_);
    // The memo is written before the header's next free block, and `block` changes only after both
    // succeed, so after a failure the caller still refers to the old memo.
    if (!file_->WriteAt(OffsetOf(first), stored) ||
        !file_->WriteAt(0, ByteWriter().U32(nextFree).View()))
        return DbError::kWriteFailed;
    size_ = OffsetOf(nextFree);
    block = static_cast<uint32_t>(first);
    return DbError::kNone;
}
