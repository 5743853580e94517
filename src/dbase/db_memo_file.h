// The ".dbt" file beside a table, which holds the texts of its memo fields in numbered blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dbase/db_error.h"
#include "dbase/db_file.h"

enum class DbMemoFormat {
    kDbase3,  // a text runs up to an end mark
    kDbase4,  // a text follows its length
};

class DbMemoFile {
public:
    static constexpr uint32_t kNoMemo = 0;  // block 0 is the file's header

    // Nullopt when the header cannot be read.
    static std::optional<DbMemoFile> Open(std::unique_ptr<DbFile> file, DbMemoFormat format);

    // The text that starts in `block`; nullopt when that is no sound memo.
    std::optional<std::string> Read(uint32_t block) const;

    // Stores `text` in place of the memo in `block` when it fits there, as one of the same length
    // always does. Otherwise it goes to the file's end, and `block` becomes its new place.
    DbError Write(uint32_t& block, std::string_view text);

    bool Flush() { return file_->Flush(); }

private:
    DbMemoFile(std::unique_ptr<DbFile> file, DbMemoFormat format, uint32_t blockSize);

    uint64_t OffsetOf(uint32_t block) const { return uint64_t{block} * blockSize_; }
    uint64_t BlocksFor(uint64_t bytes) const { return (bytes + blockSize_ - 1) / blockSize_; }

    std::optional<Bytes> ReadUpTo(uint64_t offset, uint32_t count) const;
    std::optional<std::string> ReadCounted(uint64_t offset) const;
    std::optional<std::string> ReadUpToEndMark(uint64_t offset) const;
    Bytes Stored(std::string_view text) const;
    DbError Append(uint32_t& block, Bytes stored);

    std::unique_ptr<DbFile> file_;
    DbMemoFormat format_;
    uint32_t blockSize_;
    uint64_t size_;
};
