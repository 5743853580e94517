// The header of a ".dbf" file, which describes the fixed-width rows behind it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "dbase/db_field.h"
#include "dbase/db_file.h"
#include "dbase/db_memo_file.h"

struct DbHeader {
    uint32_t rowCount = 0;
    uint32_t firstRowOffset = 0;
    uint32_t rowSize = 0;
    DbMemoFormat memoFormat = DbMemoFormat::kDbase4;
    std::vector<DbField> fields;

    uint64_t OffsetOfRow(uint32_t row) const { return firstRowOffset + uint64_t{row} * rowSize; }
};

// Nullopt unless every field lies within a row and every row within the file.
std::optional<DbHeader> DbReadHeader(const DbFile& file);
