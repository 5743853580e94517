#include "titlebuilder/table.h"

#include <utility>

#include "titlebuilder/paragraph.h"

namespace titlebuilder {
namespace {

uint8_t UnitsFlag(Units units) { return units == Units::kTwips ? kTableInTwips : 0; }

}  // namespace

Table Table::Absolute(const std::vector<Column>& columns, Units units) {
    return Table(kTableAbsolute | UnitsFlag(units), 0, columns);
}

Table Table::Relative(const std::vector<Column>& columns, uint16_t minimumWidth, Units units) {
    return Table(UnitsFlag(units), minimumWidth, columns);
}

Table::Table(uint8_t flags, uint16_t minimumWidth, const std::vector<Column>& columns) {
    ByteWriter out;
    out.U8(static_cast<uint8_t>(columns.size())).U8(flags);
    if (!(flags & kTableAbsolute)) out.U16(minimumWidth);
    for (const Column& column : columns) out.U16(column.width).U16(column.gap);
    object_.type = ObjectType::kCountedTable;
    object_.data = out.Release();
}

Table& Table::Cell(uint16_t column, Object content) {
    object_.Append(ByteWriter().U16(column).View());
    object_.Nest(std::move(content));
    return *this;
}

Table& Table::Row(const std::vector<std::string_view>& texts) {
    uint16_t column = 0;
    for (const std::string_view text : texts) Cell(column++, Paragraph(text));
    return *this;
}

Table::operator Object() const {
    Object closed = object_;
    closed.Append(ByteWriter().U16(kTableEnd).View());
    return closed;
}

}  // namespace titlebuilder
