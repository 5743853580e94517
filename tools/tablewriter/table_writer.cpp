/*
 * Builds a table and its memo file in memory and saves them. Rows become fixed-width text in rows_
 * as they are added, while memo texts go to memoBlocks_ and leave their block number in the row.
 * TableFile and MemoFile put headers in front of these buffers without changing them, so Write can
 * be repeated and rows can be added in between.
 */
#include "tablewriter/table_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

constexpr size_t kBlockSize = 512;
constexpr size_t kDescriptorSize = 32;  // the fixed header has this size too

// The outer remainder keeps a size that already fits from gaining a whole block: with 32, 12 bytes
// get 20 zeros and 64 bytes get none.
void PadToMultiple(ByteWriter& out, size_t size) { out.Zeros((size - out.Size() % size) % size); }

void WriteDescriptor(ByteWriter& out, const TableColumn& column) {
    std::string name = column.name;
    // The name field has 11 bytes, and the last must stay zero to end the name.
    if (name.size() > 10) throw std::length_error("column name too long: " + name);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    name.resize(11);
    out.Text(name).U8(static_cast<uint8_t>(column.type)).Zeros(4).U8(column.length);
    // Pads by the size of the whole output, so a descriptor has to start at a multiple of 32. The
    // padded fixed header sees to that for the first one.
    PadToMultiple(out, kDescriptorSize);
}

void Save(const std::string& path, ByteSpan content) {
    // Without the flush, an error in writing buffered data would first occur in the destructor,
    // where it goes unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << AsText(content) << std::flush))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

TableWriter::TableWriter(std::vector<TableColumn> columns) : columns_(std::move(columns)) {}

TableWriter& TableWriter::Row(const std::vector<std::string>& values) {
    return AddRow(' ', values);
}

TableWriter& TableWriter::DeletedRow(const std::vector<std::string>& values) {
    return AddRow('*', values);
}

TableWriter& TableWriter::AddRow(char mark, const std::vector<std::string>& values) {
    if (values.size() > columns_.size()) throw std::length_error("more values than columns");
    rows_.U8(mark);
    for (size_t i = 0; i < columns_.size(); ++i) {
        const TableColumn& column = columns_[i];
        std::string value = i < values.size() ? values[i] : "";
        // From here on the block number is treated like any other column text, including the width
        // check.
        if (column.type == DbFieldType::kMemo) value = AddMemo(value);
        if (value.size() > column.length) throw std::length_error(column.name + " too narrow");
        // Characters are padded at the end and other types in front, so "12" in a numeric column
        // of width 5 becomes three spaces and "12".
        const size_t padAt = column.type == DbFieldType::kCharacter ? value.size() : 0;
        rows_.Text(value.insert(padAt, column.length - value.size(), ' '));
    }
    ++rowCount_;
    return *this;
}

// Returns what the row holds in the text's place.
std::string TableWriter::AddMemo(const std::string& text) {
    if (text.empty()) return "";
    // Block 0 is the memo file's header, so the first text gets block 1. A text of 505 characters
    // takes 513 bytes with its head, hence two blocks, and the next text gets block 3.
    const size_t block = 1 + memoBlocks_.Size() / kBlockSize;
    // The stored length includes the 8 bytes of the head.
    memoBlocks_.U16(0xFFFF).U16(8).U32(8 + text.size()).Text(text);
    PadToMultiple(memoBlocks_, kBlockSize);
    return std::to_string(block);
}

bool TableWriter::HasMemos() const {
    return std::any_of(columns_.begin(), columns_.end(),
                       [](const TableColumn& column) { return column.type == DbFieldType::kMemo; });
}

Bytes TableWriter::TableFile() const {
    // Starts at 1 for the deletion mark that AddRow writes before the values.
    size_t rowSize = 1;
    for (const TableColumn& column : columns_) rowSize += column.length;

    ByteWriter out;
    out.U8(HasMemos() ? 0x8B : 0x03).U8(100).U8(1).U8(1);  // version; a fixed date, 2000-01-01
    // The header size covers the fixed part, one descriptor per column and the closing '\r': 32 *
    // 3 + 1 = 97 for two columns.
    out.U32(rowCount_).U16(kDescriptorSize * (1 + columns_.size()) + 1).U16(rowSize);
    PadToMultiple(out, kDescriptorSize);
    for (const TableColumn& column : columns_) WriteDescriptor(out, column);
    return out.U8('\r').Append(rows_.View()).U8(0x1A).Release();
}

Bytes TableWriter::MemoFile() const {
    ByteWriter out;
    // The first field is the next free block, counting the header: 3 when two blocks are in use.
    out.U32(1 + memoBlocks_.Size() / kBlockSize).Zeros(16).U16(kBlockSize);
    PadToMultiple(out, kBlockSize);
    return out.Append(memoBlocks_.View()).Release();
}

void TableWriter::Write(const std::string& path) const {
    Save(path + ".dbf", TableFile());
    if (HasMemos()) Save(path + ".dbt", MemoFile());
}
