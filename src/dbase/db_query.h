// The dBASE expressions that select rows: comparisons of a field with a constant by "=" or ">=",
// joined by ".AND.", as in
//
//     Type = 'SKILL'.AND.Extra1 >= '3'.AND.Number = 12
//
// Texts compare byte by byte without their trailing blanks, so 'SKILL' does not match "SKILLS".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/db_error.h"
#include "dbase/db_field.h"

// `text` as a constant for an expression. Whatever it holds, it cannot end the constant early.
std::string DbLiteral(std::string_view text);

class DbQuery {
public:
    struct Comparison {
        const DbField* field = nullptr;
        bool orGreater = false;
        std::string text;   // for a character field
        double number = 0;  // for a numeric one
    };

    // `fields` must outlive the query. An empty expression matches every row.
    DbError Parse(std::string_view expression, std::span<const DbField> fields);

    bool Matches(ByteSpan row) const;

private:
    std::vector<Comparison> comparisons_;
};
