// dBASE III and IV tables with their memo files. A production index is neither read nor changed.
//
//     DbTable table;
//     if (table.Open(folder + "Phrases") != DbError::kNone) ...
//     const DbField* phrase = table.Field("Phrase");
//     DbCursor rows(table, "Type = " + DbLiteral(key));
//     while (rows.Next()) Show(rows.Text(*phrase));
//     if (rows.Error() != DbError::kNone) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dbase/db_error.h"
#include "dbase/db_header.h"
#include "dbase/db_memo_file.h"
#include "dbase/db_query.h"

// The files stay open until destruction. A table that is not open has no fields and no rows.
class DbTable {
public:
    // Opens `path` + ".dbf" and, when it has memo fields, `path` + ".dbt".
    DbError Open(const std::string& path, DbAccess access = DbAccess::kRead);

    // Counts deleted rows too.
    uint32_t RowCount() const { return header_.rowCount; }

    // Null when the table has no such field. The case of the name does not matter.
    const DbField* Field(std::string_view name) const { return DbFindField(header_.fields, name); }

    // Returns once every change is on the disk.
    DbError Flush();

private:
    friend class DbCursor;

    std::unique_ptr<DbFile> file_;
    DbHeader header_;
    std::optional<DbMemoFile> memos_;
};

// Walks rows in their stored order. The first failure ends the walk and stays in Error().
// The table must outlive the cursor, and the fields passed in must be that table's.
class DbCursor {
public:
    // Every row, deleted ones too.
    explicit DbCursor(DbTable& table);
    // The rows that are not deleted and match `expression`. When it cannot be parsed, Error() says
    // so at once.
    DbCursor(DbTable& table, std::string_view expression);

    // Moves to the first row, then to each further one. False at the end and after a failure.
    bool Next();
    DbError Error() const { return error_; }

    // The current row's value: a memo's text, or any other field's characters with their padding.
    // Empty after a failure.
    std::string Text(const DbField& field);

    // Writes the value to the file at once. A field other than a memo is filled up with blanks.
    bool SetText(const DbField& field, std::string_view text);

private:
    bool Fail(DbError error);
    bool ReadAhead();
    std::optional<uint32_t> MemoBlock(const DbField& field) const;
    bool SetMemo(const DbField& field, std::string_view text);
    bool WriteField(const DbField& field, std::string_view padded);

    DbTable& table_;
    std::optional<DbQuery> query_;
    DbError error_ = DbError::kNone;
    uint32_t nextRow_ = 0;
    Bytes buffer_;               // rows are read many at a time
    std::span<uint8_t> unseen_;  // those of them not yet visited
    std::span<uint8_t> row_;
};
