/*
 * Builds the table of query operators, either from an internal file or from a fixed list. Loading
 * checks the header, then the claimed size, and only then reads the data and parses it, so a
 * failure at any step gives null and no partial table.
 */
#include "engine/fts/common/op_table.h"

#include "engine/fts/common/fts_bytes.h"
#include "engine/fts/common/table_file.h"

namespace {

constexpr size_t kHeaderSize = 8;

// A table must fit in 64 KB, counting six bytes for each operator beside its name.
constexpr size_t kMaxTableSize = 0xFFFF - 39;
constexpr size_t kEntryOverhead = 6;

}  // namespace

std::unique_ptr<OpTable> FtsLoadOpTable(FileSys* store, std::string_view name, ErrorRecord* error) {
    const FtsFilePtr file = FtsOpenInternalFile(store, name, kOpTableFileName, error);
    const auto headerBytes = file ? FtsReadBytes(*file, 0, kHeaderSize, error) : std::nullopt;
    if (!headerBytes) return nullptr;

    ByteReader header(*headerBytes);
    if (header.U16() != kOpTableMagic || header.U16() != kOpTableVersion) {
        ErrorSetHere(error, kFtsBadVersion);
        return nullptr;
    }
    const size_t count = header.U16();
    const size_t dataSize = header.U16();
    // Both numbers are 16 bits wide, so the sum cannot overflow. 100 operators with 1000 bytes of
    // data count as 1600, well below the limit of 65496.
    if (dataSize + count * kEntryOverhead > kMaxTableSize) {
        ErrorSetHere(error, kFtsOutOfMemory);
        return nullptr;
    }

    const auto data = FtsReadBytes(*file, kTableDataOffset, dataSize, error);
    if (!data) return nullptr;
    ByteReader in(*data);
    auto table = std::make_unique<OpTable>();
    // The braces evaluate left to right, so the name is read before its code. An entry cut short
    // is still added, but the check below then discards the whole table.
    while (table->entries.size() < count && in.Ok())
        table->entries.push_back({std::string(FtsReadPascal(in)), static_cast<OpCode>(in.U16())});
    if (!in.Ok()) {
        ErrorSetHere(error, kFtsReadFailed);
        return nullptr;
    }
    return table;
}

// Has no word for kPhrase.
std::unique_ptr<OpTable> FtsDefaultOpTable() {
    return std::make_unique<OpTable>(OpTable{{{"AND", OpCode::kAnd},
                                              {"OR", OpCode::kOr},
                                              {"NOT", OpCode::kNot},
                                              {"NEAR", OpCode::kNear},
                                              {"THRU", OpCode::kThru},
                                              {"VFLD", OpCode::kField},
                                              {"DTYPE", OpCode::kDataType}}});
}
