// The record through which the full-text modules and the font table report a failure.
#pragma once

#include <cstdint>

#include "engine/common/status.h"

struct ErrorRecord {
    int32_t code = kOk;          // a Status
    int32_t detail = 0;          // for a query error, the character position in the query
    int32_t line = 0;            // the statement that set the code
    const char* file = nullptr;  // a static string
};

// Asked before every read of a full-text index; a result other than kOk fails the read with it.
using AbortCallback = Status (*)(uintptr_t data, ErrorRecord* error);

// Each of these returns `code`, and accepts a null record.

inline Status ErrorSet(ErrorRecord* record, Status code, int32_t detail = 0) {
    if (record) {
        record->code = code;
        record->detail = detail;
    }
    return code;
}

inline Status ErrorSetAt(ErrorRecord* record, Status code, int32_t line, const char* file,
                         int32_t detail) {
    if (record) *record = {.code = code, .detail = detail, .line = line, .file = file};
    return code;
}

// ErrorSetAt with the caller's own source position.
inline Status ErrorSetHere(ErrorRecord* record, Status code, int32_t detail = 0,
                           int32_t line = __builtin_LINE(), const char* file = __builtin_FILE()) {
    return ErrorSetAt(record, code, line, file, detail);
}
