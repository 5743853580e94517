#include "engine/fts/common/char_table_file.h"

#include "engine/fts/common/table_file.h"

namespace {

constexpr size_t kHeaderSize = 14;

CharEntry ReadWideEntry(ByteReader& in) {
    const CharEntry entry{.charClass = static_cast<CharClass>(in.U8()),
                          .attribute = in.U8(),
                          .sortWeight = in.U16(),
                          .normalised = in.U8(),
                          .code = in.U8(),
                          .macCode = in.U8(),
                          .macPlainCode = in.U8()};
    in.Skip(2);
    return entry;
}

CharEntry ReadNarrowEntry(ByteReader& in, uint8_t code) {
    const auto charClass = static_cast<CharClass>(in.U8());
    const uint8_t normalised = in.U8();
    in.Skip(1);
    return {.charClass = charClass,
            .sortWeight = normalised,
            .normalised = normalised,
            .code = code,
            .macCode = code,
            .macPlainCode = code};
}

void ReadEntries(ByteReader& in, uint16_t version, CharTable& table) {
    for (int i = 0; i < table.entryCount; ++i) {
        const auto code = static_cast<uint8_t>(i);
        const CharEntry entry =
            version >= kCharTableWideVersion ? ReadWideEntry(in) : ReadNarrowEntry(in, code);
        if (i < CharTable::kCharacters) table.entries[code] = entry;
    }
    for (int i = table.entryCount; i < CharTable::kCharacters; ++i)
        table.entries[i].code = static_cast<uint8_t>(i);
}

void ReadLigatures(ByteReader& in, uint16_t count, CharTable& table) {
    if (table.ligatureMode == kLigaturesNone) return;
    if (table.ligatureMode == kLigaturesBuiltIn) {
        table.ligatures = FtsDefaultCharTable()->ligatures;
        return;
    }
    for (int i = 0; i < count && in.Ok(); ++i)
        table.ligatures.push_back({.character = in.U8(), .first = in.U8(), .second = in.U8()});
}

}  // namespace

std::unique_ptr<CharTable> FtsLoadCharTable(FileSys* store, std::string_view name,
                                            ErrorRecord* error) {
    const FtsFilePtr file = FtsOpenInternalFile(store, name, kCharTableFileName, error);
    const auto headerBytes = file ? FtsReadBytes(*file, 0, kHeaderSize, error) : std::nullopt;
    if (!headerBytes) return nullptr;

    ByteReader header(*headerBytes);
    if (header.U16() != kCharTableMagic) {
        ErrorSetHere(error, kFtsBadVersion);
        return nullptr;
    }
    auto table = std::make_unique<CharTable>();
    const uint16_t version = header.U16();
    const uint32_t dataSize = header.U32();
    table->entryCount = header.U16();
    const uint16_t ligatureCount = header.U16();
    table->ligatureMode = header.I16();

    const auto data = FtsReadBytes(*file, kTableDataOffset, dataSize, error);
    if (!data) return nullptr;
    ByteReader in(*data);
    ReadEntries(in, version, *table);
    ReadLigatures(in, ligatureCount, *table);
    if (!in.Ok()) {
        ErrorSetHere(error, kFtsReadFailed);
        return nullptr;
    }
    return table;
}
