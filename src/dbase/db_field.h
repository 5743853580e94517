// The columns of a table, and how their stored texts are read.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "bytes/bytes.h"

// The stored type letters that we tell apart; any other field counts as characters.
enum class DbFieldType : char { kCharacter = 'C', kNumeric = 'N', kFloat = 'F', kMemo = 'M' };

struct DbField {
    std::string name;
    DbFieldType type = DbFieldType::kCharacter;
    size_t offset = 0;  // within a row, counting the deletion mark
    size_t length = 0;

    bool IsMemo() const { return type == DbFieldType::kMemo; }
    bool IsNumber() const { return type == DbFieldType::kNumeric || type == DbFieldType::kFloat; }

    // The field's characters in `row`, with their padding.
    std::string_view In(ByteSpan row) const {
        ByteReader in(row);
        in.Skip(offset);
        return in.Text(length);
    }
};

// Names match without regard to case. Null when there is no such field.
const DbField* DbFindField(std::span<const DbField> fields, std::string_view name);

bool DbSameName(std::string_view a, std::string_view b);

// `text` without the blanks (or NULs, from some writers) that fill up its field.
std::string_view DbUnpadded(std::string_view text);

// The decimal number at the start of `text`, after blanks; 0 when there is none.
double DbNumber(std::string_view text);
