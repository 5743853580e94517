// Writes dBASE IV tables for tests, benchmarks and the demo.
//
//     TableWriter({CharacterColumn("Type", 10), MemoColumn("Phrase")})
//         .Row({"SKILL", "Quick to learn"})
//         .Write(folder + "Phrases");
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bytes/bytes.h"
#include "dbase/db_field.h"

struct TableColumn {
    std::string name;
    DbFieldType type;
    uint8_t length;
};

inline TableColumn CharacterColumn(std::string name, uint8_t length) {
    return {std::move(name), DbFieldType::kCharacter, length};
}
inline TableColumn NumericColumn(std::string name, uint8_t length = 10) {
    return {std::move(name), DbFieldType::kNumeric, length};
}
inline TableColumn MemoColumn(std::string name) {
    return {std::move(name), DbFieldType::kMemo, 10};
}

// Throws when a value does not fit its column or a file cannot be written.
class TableWriter {
public:
    explicit TableWriter(std::vector<TableColumn> columns);

    // Values in the columns' order, numbers as text; those left out at the end are empty.
    TableWriter& Row(const std::vector<std::string>& values);
    TableWriter& DeletedRow(const std::vector<std::string>& values);

    // Writes `path` + ".dbf" and, when there is a memo column, `path` + ".dbt".
    void Write(const std::string& path) const;

    Bytes TableFile() const;
    Bytes MemoFile() const;

private:
    TableWriter& AddRow(char mark, const std::vector<std::string>& values);
    std::string AddMemo(const std::string& text);
    bool HasMemos() const;

    std::vector<TableColumn> columns_;
    uint32_t rowCount_ = 0;
    ByteWriter rows_;
    ByteWriter memoBlocks_;
};
