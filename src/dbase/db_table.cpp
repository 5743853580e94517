/*
 * Opens a table with its memo file and walks, reads and rewrites its rows in place. A DbCursor
 * reads rows in batches into its buffer, and the current row is a view of that buffer, so a refill
 * makes earlier views invalid. Next moves the view, Text and SetText work through it, and each
 * failure passes through Fail, which drops the view and stops the walk.
 */
#include "dbase/db_table.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

constexpr uint8_t kDeletedMark = '*';
constexpr uint32_t kReadAheadBytes = 64 * 1024;  // a row's size has 16 bits, so one always fits

bool HasMemoFields(const DbHeader& header) {
    return std::any_of(header.fields.begin(), header.fields.end(),
                       [](const DbField& field) { return field.IsMemo(); });
}

}  // namespace

DbError DbTable::Open(const std::string& path, DbAccess access) {
    *this = {};
    // Files and header stay in locals until every check has passed, so a failed call leaves the
    // table empty, not half open. From here on, a table with memo fields also has memos_, which
    // the cursor relies on.
    std::unique_ptr<DbFile> file = DbFile::Open(path + ".dbf", access);
    if (!file) return DbError::kCannotOpenTable;
    std::optional<DbHeader> header = DbReadHeader(*file);
    if (!header) return DbError::kDamagedTable;

    if (HasMemoFields(*header)) {
        std::unique_ptr<DbFile> memoFile = DbFile::Open(path + ".dbt", access);
        if (!memoFile) return DbError::kCannotOpenMemos;
        memos_ = DbMemoFile::Open(std::move(memoFile), header->memoFormat);
        if (!memos_) return DbError::kDamagedMemo;
    }
    file_ = std::move(file);
    header_ = std::move(*header);
    return DbError::kNone;
}

DbError DbTable::Flush() {
    // Memos go first because rows refer to them by block number. If that fails, the table file is
    // not flushed. A table that is not open reports kWriteFailed.
    const bool flushed = file_ && (!memos_ || memos_->Flush()) && file_->Flush();
    return flushed ? DbError::kNone : DbError::kWriteFailed;
}

DbCursor::DbCursor(DbTable& table) : table_(table) {}

DbCursor::DbCursor(DbTable& table, std::string_view expression) : table_(table) {
    // The comparisons point into the table's fields, so the table must not be opened again while
    // this cursor is in use.
    error_ = query_.emplace().Parse(expression, table.header_.fields);
}

// Keeps the first error and returns false, so callers can return its result directly. Without a
// current row, later SetText calls are refused.
bool DbCursor::Fail(DbError error) {
    if (error_ == DbError::kNone) error_ = error;
    row_ = {};
    return false;
}

bool DbCursor::Next() {
    const DbHeader& header = table_.header_;
    while (error_ == DbError::kNone && nextRow_ < header.rowCount) {
        if (unseen_.empty() && !ReadAhead()) return Fail(DbError::kDamagedTable);
        row_ = unseen_.first(header.rowSize);
        unseen_ = unseen_.subspan(header.rowSize);
        // From here the current row is nextRow_ - 1, which WriteField counts on.
        ++nextRow_;
        if (!query_ || (row_.front() != kDeletedMark && query_->Matches(row_))) return true;
    }
    row_ = {};
    return false;
}

bool DbCursor::ReadAhead() {
    const DbHeader& header = table_.header_;
    // With rows of 100 bytes a batch is 655 rows, so a table of 1000 is read as 655 and then 345.
    // Next calls this only while rows remain, so the difference is at least 1.
    const uint32_t rows = std::min(kReadAheadBytes / header.rowSize, header.rowCount - nextRow_);
    buffer_.resize(rows * header.rowSize);
    unseen_ = buffer_;
    return table_.file_->ReadAt(header.OffsetOfRow(nextRow_), buffer_);
}

// A memo field holds a block number in decimal digits, or only blanks.
std::optional<uint32_t> DbCursor::MemoBlock(const DbField& field) const {
    std::string_view digits = DbUnpadded(field.In(row_));
    if (digits.empty()) return DbMemoFile::kNoMemo;
    // Trailing blanks are gone and something is left, so a character other than a blank is sure to
    // be found.
    digits.remove_prefix(digits.find_first_not_of(' '));
    uint32_t block = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, block);
    // Stopping early rejects "12a", and the error code catches numbers beyond 32 bits.
    return stop == end && error == std::errc{} ? std::optional{block} : std::nullopt;
}

std::string DbCursor::Text(const DbField& field) {
    if (!field.IsMemo()) return std::string(field.In(row_));
    const std::optional<uint32_t> block = MemoBlock(field);
    std::optional<std::string> text = block ? table_.memos_->Read(*block) : std::nullopt;
    if (!text) Fail(DbError::kDamagedMemo);
    return std::move(text).value_or("");
}

bool DbCursor::SetText(const DbField& field, std::string_view text) {
    if (row_.empty()) return Fail(DbError::kWriteFailed);
    if (field.IsMemo()) return SetMemo(field, text);
    // Checked before padding, since the subtraction below would wrap around for a longer text.
    if (text.size() > field.length) return Fail(DbError::kDoesNotFit);
    return WriteField(field, std::string(text).append(field.length - text.size(), ' '));
}

// The text is written before the row points at it.
bool DbCursor::SetMemo(const DbField& field, std::string_view text) {
    const std::optional<uint32_t> oldBlock = MemoBlock(field);
    if (!oldBlock) return Fail(DbError::kDamagedMemo);
    uint32_t block = *oldBlock;
    if (const DbError error = table_.memos_->Write(block, text); error != DbError::kNone)
        return Fail(error);
    // Write may change the block number. While it stays the same, the row already points at the
    // new text.
    if (block == *oldBlock) return true;

    std::string digits = std::to_string(block);
    if (digits.size() > field.length) return Fail(DbError::kDoesNotFit);
    // Numbers are right-aligned: block 12 in a field of length 10 becomes eight blanks and "12".
    return WriteField(field, digits.insert(0, field.length - digits.size(), ' '));
}

// `padded` must be exactly as long as the field, or the copy would run into its neighbour. The
// buffer changes only after the file has, so Text never returns a value that failed to be written.
bool DbCursor::WriteField(const DbField& field, std::string_view padded) {
    const uint64_t offset = table_.header_.OffsetOfRow(nextRow_ - 1) + field.offset;
    if (!table_.file_->WriteAt(offset, AsBytes(padded))) return Fail(DbError::kWriteFailed);
    std::copy(padded.begin(), padded.end(), row_.subspan(field.offset, field.length).begin());
    return true;
}
