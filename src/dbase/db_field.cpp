/*
 * Looks up columns by name and interprets the text of a field. The text helpers work on views
 * without copying, so a trimmed view lives only as long as the characters it was cut from.
 */
#include "dbase/db_field.h"

#include <algorithm>

namespace {

// Only a to z change, whatever the locale; bytes above 127 must match exactly.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool DbSameName(std::string_view a, std::string_view b) {
    // Given both ends, std::equal finds names of different lengths unequal instead of reading past
    // the shorter.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Upper(x) == Upper(y); });
}

const DbField* DbFindField(std::span<const DbField> fields, std::string_view name) {
    for (const DbField& field : fields)
        if (DbSameName(field.name, name)) return &field;
    return nullptr;
}

std::string_view DbUnpadded(std::string_view text) {
    while (text.ends_with(' ') || text.ends_with('\0')) text.remove_suffix(1);
    return text;
}

// Not strtod: that follows the host's locale, and a query calls this for every row.
double DbNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    double digits = 0;
    double divisor = 1;
    bool inFraction = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // "-12.50" collects 1250 with divisor 100 and gives -12.5; dividing once at the end
            // avoids a rounding error per digit.
            digits = digits * 10 + (c - '0');
            if (inFraction) divisor *= 10;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    return (negative ? -digits : digits) / divisor;
}
