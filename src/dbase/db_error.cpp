/*
 * Turns an error code into a fixed English sentence; the texts are string literals, so the pointer
 * stays valid and the caller frees nothing.
 */
#include "dbase/db_error.h"

const char* DbErrorText(DbError error) {
    switch (error) {
        // Shares the empty text below with a value outside the enumeration, so the result is never
        // null.
        case DbError::kNone: break;
        case DbError::kCannotOpenTable: return "The table cannot be opened.";
        case DbError::kCannotOpenMemos: return "The table's memo file cannot be opened.";
        case DbError::kDamagedTable: return "The table is damaged, or is not a dBASE table.";
        case DbError::kDamagedMemo: return "The table's memo file is damaged.";
        case DbError::kBadQuery: return "The query is not understood.";
        case DbError::kUnknownField: return "The table lacks a field that is needed.";
        case DbError::kTypeMismatch: return "A field of the table has the wrong type.";
        case DbError::kDoesNotFit: return "The text cannot be stored in its field.";
        case DbError::kWriteFailed: return "The table cannot be written.";
    }
    return "";
}
