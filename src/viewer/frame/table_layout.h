// Tables: columns side by side, each stacking its cells independently of the others.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "viewer/frame/layout_block.h"
#include "viewer/frame/packed_object.h"

struct StoredColumn {
    uint16_t width = 0;
    uint16_t spaceBefore = 0;
};

struct TableCell {
    uint16_t column = 0;  // one that the table has
    PackedObject object;
};

struct PackedTable {
    bool absolute = false;  // else the sizes are shares of the table's width
    bool inTwips = false;
    uint16_t minimumWidth = 0;  // of a relative table
    std::vector<StoredColumn> columns;
    std::vector<TableCell> cells;
};

// Nullopt when the data runs out or a cell names a column that the table lacks.
std::optional<PackedTable> ReadTable(ByteReader in);

struct TableColumn {
    int x = 0;
    int width = 0;
    int bottom = 0;
};

// The table's columns in pixels.
std::vector<TableColumn> PlaceColumns(const PackedTable& table, int dpi, int zoom,
                                      int availableWidth);

// See LayoutObject.
bool LayoutTableObject(Viewer& viewer, LayoutFcRecord& fc, ByteSpan data, int availableWidth,
                       LayoutBlock& block);
