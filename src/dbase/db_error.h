// What can go wrong with a dBASE table. The layer only returns these; its caller tells the user.
#pragma once

enum class DbError {
    kNone,
    kCannotOpenTable,
    kCannotOpenMemos,
    kDamagedTable,
    kDamagedMemo,
    kBadQuery,
    kUnknownField,
    kTypeMismatch,
    kDoesNotFit,
    kWriteFailed,
};

// A sentence for a message box.
const char* DbErrorText(DbError error);
