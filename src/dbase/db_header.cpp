/*
 * Reads the fixed start of a table's header, then the field descriptors up to the first row. Sizes
 * are checked against each other and the file before they are used, and any failure gives nullopt
 * instead of a partial header.
 */
#include "dbase/db_header.h"

#include <array>

namespace {

constexpr size_t kFixedHeaderSize = 32;
constexpr size_t kDescriptorSize = 32;
constexpr size_t kNameSize = 11;
constexpr std::string_view kEndOfDescriptors = "\r";

constexpr uint8_t kVersionMask = 0x07;
constexpr uint8_t kVersion = 3;  // of dBASE III and IV alike
constexpr uint8_t kDbase4MemoFlag = 0x08;

DbField ReadDescriptor(ByteReader in, size_t offset) {
    const std::string_view name = in.Text(kNameSize);
    const auto type = static_cast<DbFieldType>(in.U8());
    in.Skip(4);  // a memory address, meaningless on disk
    // Bytes behind the first NUL of a name may be leftovers, so they are cut off before the
    // padding is.
    return {.name = std::string(DbUnpadded(name.substr(0, name.find('\0')))),
            .type = type,
            .offset = offset,
            .length = in.U8()};
}

// Empty when the descriptors are cut short or describe more than `rowSize` bytes.
std::vector<DbField> ReadFields(ByteReader in, size_t rowSize) {
    std::vector<DbField> fields;
    size_t offset = 1;  // behind the deletion mark
    while (!in.AtEnd() && !AsText(in.Rest()).starts_with(kEndOfDescriptors)) {
        // With fewer than 32 bytes left, Sub fails `in` and moves it to its end, which also ends
        // the loop.
        fields.push_back(ReadDescriptor(in.Sub(kDescriptorSize), offset));
        // Fields of lengths 10 and 5 get offsets 1 and 11; the total of 16 must not exceed the row
        // size.
        offset += fields.back().length;
    }
    if (!in.Ok() || offset > rowSize) return {};
    return fields;
}

}  // namespace

std::optional<DbHeader> DbReadHeader(const DbFile& file) {
    std::array<uint8_t, kFixedHeaderSize> fixed;
    if (!file.ReadAt(0, fixed)) return std::nullopt;
    ByteReader in(fixed);
    const uint8_t version = in.U8();
    in.Skip(3);  // the date of the last change
    // Initializers run in the order written, which must stay the stored order.
    DbHeader header{.rowCount = in.U32(), .firstRowOffset = in.U16(), .rowSize = in.U16()};
    // The lower limit on firstRowOffset keeps the subtraction for the descriptors' size from
    // wrapping around.
    if ((version & kVersionMask) != kVersion || header.firstRowOffset < kFixedHeaderSize ||
        header.OffsetOfRow(header.rowCount) > file.Size())
        return std::nullopt;
    // Version byte 0x8B has the flag and selects dBASE IV memos; 0x83 lacks it and selects dBASE
    // III.
    header.memoFormat = version & kDbase4MemoFlag ? DbMemoFormat::kDbase4 : DbMemoFormat::kDbase3;

    Bytes descriptors(header.firstRowOffset - kFixedHeaderSize);
    if (!file.ReadAt(kFixedHeaderSize, descriptors)) return std::nullopt;
    header.fields = ReadFields(ByteReader(descriptors), header.rowSize);
    if (header.fields.empty()) return std::nullopt;
    return header;
}
