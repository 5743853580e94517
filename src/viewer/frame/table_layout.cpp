/*
 * Turns a packed table into columns and cells, places the columns from left to right in pixels,
 * and lays the cells out in their stored order. Each column keeps its own bottom edge, on which
 * its next cell is stacked, while the character positions run on from cell to cell through the
 * table's block. ReadTable checks the column numbers that the layout later uses as indexes.
 */
#include "viewer/frame/table_layout.h"

#include <algorithm>

#include "viewer/frame/layout_object.h"
#include "viewer/winlayer/units.h"

namespace {

// The table's columns must have been sized before, since each cell's column number is checked
// against them.
bool ReadCells(ByteReader& in, PackedTable& table) {
    for (uint16_t column = in.U16(); column != kTableEnd; column = in.U16()) {
        const std::optional<PackedObject> object = ReadObject(in);
        if (!object || column >= table.columns.size()) return false;
        table.cells.push_back({column, *object});
    }
    return true;
}

bool AddTableMark(Viewer& viewer, FrameKind kind) {
    return AppendFrame(viewer, {.kind = kind, .firstPosition = 0, .lastPosition = 0});
}

// The cell continues the table's character positions, and lengthens its column.
bool LayoutCell(Viewer& viewer, LayoutFcRecord& fc, const PackedObject& object, TableColumn& column,
                LayoutBlock& table) {
    // The greater depth also keeps a text object in the cell from following the viewer's wrap
    // shape.
    LayoutBlock cell{.x = column.x,
                     .y = column.bottom,
                     .position = table.nextPosition,
                     .pendingPosition = table.pendingPosition,
                     .depth = table.depth + 1};
    if (!LayoutObject(viewer, fc, object, column.width, cell)) return false;
    // Cells of 20 and 30 in one column and one of 40 in another give bottoms of 50 and 40, and a
    // table height of 50.
    column.bottom += cell.height;
    table.height = std::max(table.height, column.bottom);
    table.nextPosition = cell.nextPosition;
    table.pendingPosition = cell.pendingPosition;
    return true;
}

}  // namespace

std::optional<PackedTable> ReadTable(ByteReader in) {
    PackedTable table;
    table.columns.resize(in.U8());
    const uint8_t flags = in.U8();
    table.absolute = (flags & kTableAbsolute) != 0;
    table.inTwips = (flags & kTableInTwips) != 0;
    // Only a relative table stores this field; reading it for an absolute one would shift all that
    // follows.
    if (!table.absolute) table.minimumWidth = in.U16();
    // The braces guarantee that the width is read before the space.
    for (StoredColumn& column : table.columns) column = {in.U16(), in.U16()};
    if (!ReadCells(in, table)) return std::nullopt;
    return table;
}

std::vector<TableColumn> PlaceColumns(const PackedTable& table, int dpi, int zoom,
                                      int availableWidth) {
    const UnitScale scale{dpi, zoom, table.inTwips};
    const int tableWidth = std::max(availableWidth, scale.Pixels(table.minimumWidth));
    // At least 1, because relative sizes are divided by it.
    const int64_t whole = std::max<int64_t>(scale.Exact(kTableWholeWidth), 1);
    const auto pixels = [&](uint16_t size) {
        if (table.absolute) return scale.Pixels(size);
        // A size of half kTableWholeWidth becomes half the table's width, such as 300 of 600
        // pixels.
        return static_cast<int>(tableWidth * scale.Exact(size) / whole);
    };

    std::vector<TableColumn> columns;
    int x = 0;
    for (const StoredColumn& stored : table.columns) {
        // Two columns with 10 before them and a width of 100 start at 10 and 120. Once the limit
        // is reached, further columns get a width of 0.
        const int left = std::min(x + pixels(stored.spaceBefore), kMaxObjectExtent);
        x = std::min(left + pixels(stored.width), kMaxObjectExtent);
        columns.push_back({.x = left, .width = x - left});
    }
    return columns;
}

bool LayoutTableObject(Viewer& viewer, LayoutFcRecord& fc, ByteSpan data, int availableWidth,
                       LayoutBlock& block) {
    const std::optional<PackedTable> table = ReadTable(data);
    if (!table) return false;
    std::vector<TableColumn> columns =
        PlaceColumns(*table, viewer.device.dpi.x, viewer.zoom, availableWidth);
    if (!columns.empty()) block.width = columns.back().x + columns.back().width;

    const TableCell* previous = nullptr;
    for (const TableCell& cell : table->cells) {
        // Cells in columns 0, 0 and 1 get one mark, before the third: stacked cells of one column
        // are copied as one.
        const bool endsCell = fc.forCopying && previous && previous->column != cell.column;
        if (endsCell && !AddTableMark(viewer, FrameKind::kCopyCellEnd)) return false;
        if (!LayoutCell(viewer, fc, cell.object, columns[cell.column], block)) return false;
        previous = &cell;
    }
    return !fc.forCopying || AddTableMark(viewer, FrameKind::kCopyTableEnd);
}
