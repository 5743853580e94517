/*
 * Builds the content of four small tables. The catalog, character table and operator table collect
 * their data in one writer and their header in another, because some headers hold the size of the
 * data, and JoinTable puts the two together. The stop list is instead built and laid out by the
 * engine's own functions.
 */
#include "titlebuilder/index_tables.h"

#include <stdexcept>

#include "engine/fts/common/stop_list.h"
#include "engine/fts/common/table_file.h"
#include "engine/fts/search/catalog.h"

namespace {

// Fills the header with zeros up to kTableDataOffset, where the data begins; the header must not
// be longer than that.
Bytes JoinTable(ByteWriter& header, const ByteWriter& data) {
    return header.Zeros(kTableDataOffset - header.Size()).Append(data.View()).Release();
}

void WriteCharEntry(const CharEntry& entry, uint16_t version, ByteWriter& out) {
    out.U8(static_cast<uint8_t>(entry.charClass));
    // Entries of the older versions take 3 bytes and the wide ones 10, so the version in the
    // header decides how the data is to be read.
    if (version < kCharTableWideVersion) {
        out.U8(entry.normalised).U8(0);
        return;
    }
    out.U8(entry.attribute).U16(entry.sortWeight).U8(entry.normalised).U8(entry.code);
    out.U8(entry.macCode).U8(entry.macPlainCode).U16(0);
}

}  // namespace

Bytes BuildCatalog(std::span<const int32_t> addresses, int32_t firstTopic) {
    ByteWriter data;
    for (const int32_t address : addresses) data.I32(address);
    ByteWriter header;
    header.U16(kCatalogMagic).U16(kCatalogVersion).U16(sizeof(int32_t));
    header.U32(addresses.size()).I32(firstTopic);
    return JoinTable(header, data);
}

Bytes BuildStopList(const std::vector<std::string>& words) {
    StopList list;
    for (const std::string& word : words) {
        // Any result but kOk ends the build, so no list with words left out is returned.
        if (FtsAddStopWord(list, word) != kOk) throw std::invalid_argument("too many stop words");
    }
    return FtsStopListBytes(list);
}

Bytes BuildCharTable(const CharTable& table, uint16_t version) {
    ByteWriter data;
    // Reading with at() makes an entryCount beyond the table throw.
    for (size_t code = 0; code < table.entryCount; ++code)
        WriteCharEntry(table.entries.at(code), version, data);

    // For these two modes the mode alone says everything, so no ligatures are written and their
    // count is 0, even if the table holds some.
    const bool ownLigatures =
        table.ligatureMode != kLigaturesBuiltIn && table.ligatureMode != kLigaturesNone;
    const std::span ligatures =
        std::span(table.ligatures).first(ownLigatures ? table.ligatures.size() : 0);
    for (const Ligature& ligature : ligatures)
        data.U8(ligature.character).U8(ligature.first).U8(ligature.second);

    ByteWriter header;
    // The data size covers both entries and ligatures: 256 wide entries and 2 ligatures give 2560
    // + 6 = 2566.
    header.U16(kCharTableMagic).U16(version).U32(data.Size());
    header.U16(table.entryCount).U16(ligatures.size()).I16(table.ligatureMode);
    return JoinTable(header, data);
}

Bytes BuildOpTable(const OpTable& table) {
    ByteWriter data;
    // Entries differ in size, and the length byte in front shows where the name ends: a name of 3
    // letters makes an entry of 6 bytes. Names must therefore stay below 256 characters.
    for (const OpEntry& entry : table.entries)
        data.U8(entry.name.size()).Text(entry.name).U16(static_cast<uint16_t>(entry.code));
    ByteWriter header;
    header.U16(kOpTableMagic).U16(kOpTableVersion).U16(table.entries.size()).U16(data.Size());
    return JoinTable(header, data);
}
