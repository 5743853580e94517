// A table object:  Table::Relative({{.width = 16000}, {.width = 16000, .gap = 700}}).Row({"a",
// "b"})
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "titlebuilder/object.h"

namespace titlebuilder {

struct Column {
    uint16_t width = 0;
    uint16_t gap = 0;  // Before the column.
};

enum class Units { kHalfPoints, kTwips };

class Table {
public:
    static Table Absolute(const std::vector<Column>& columns, Units units = Units::kHalfPoints);

    // Column sizes are shares of kTableWholeWidth; only the minimum width is in `units`.
    static Table Relative(const std::vector<Column>& columns, uint16_t minimumWidth = 0,
                          Units units = Units::kHalfPoints);

    // The cells of one column stack, whatever the other columns hold.
    Table& Cell(uint16_t column, Object content);

    // One plain paragraph for each column from the first on.
    Table& Row(const std::vector<std::string_view>& texts);

    operator Object() const;

private:
    Table(uint8_t flags, uint16_t minimumWidth, const std::vector<Column>& columns);

    Object object_;
};

}  // namespace titlebuilder
