#include "engine/title/font_table.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "engine/common/ascii.h"
#include "engine/common/error_record.h"
#include "engine/common/fts_status.h"
#include "engine/fts/common/char_table_file.h"
#include "engine/twfs/file_sys.h"

namespace {

constexpr size_t kBasicFaceNameSize = 20;
constexpr size_t kSectionAlignment = 4;

struct Section {
    uint16_t count = 0;
    uint16_t offset = 0;
};

struct FontFileHeader {
    int Size() const { return faces.offset; }

    Section faces;
    Section formats;
    Section styles;
    Section charMaps;
};

FontFileHeader ReadHeader(ByteReader& in) {
    FontFileHeader header;
    header.faces.count = in.U16();
    header.formats.count = in.U16();
    header.faces.offset = in.U16();
    header.formats.offset = in.U16();
    if (header.Size() != kBasicFontHeaderSize) header.styles = {in.U16(), in.U16()};
    if (header.Size() == kFullFontHeaderSize) header.charMaps = {in.U16(), in.U16()};
    return header;
}

// Stops when `in` fails, so a false count costs no more than the file holds.
template <typename ReadItem>
auto ReadSection(ByteReader& in, Section section, ReadItem readItem) {
    std::vector<decltype(readItem(in))> items;
    if (section.count > 0) in.Seek(section.offset);
    while (items.size() < section.count && in.Ok()) items.push_back(readItem(in));
    return items;
}

std::string ReadName(ByteReader& in) { return ReadPaddedName(in, kFaceNameSize); }

// Unlike the wider fields, this one may be full, without a NUL.
std::string ReadBasicName(ByteReader& in) {
    const std::string_view field = in.Text(kBasicFaceNameSize);
    return std::string(field.substr(0, field.find('\0')));
}

void ReadSections(ByteReader& in, const FontFileHeader& header, FontTable& table) {
    if (header.Size() == kBasicFontHeaderSize) {
        table.faces = ReadSection(in, header.faces, ReadBasicName);
        table.formats = ReadSection(in, header.formats, ReadBasicFontRecord);
        return;
    }
    const bool full = header.Size() == kFullFontHeaderSize;
    table.faces = ReadSection(in, header.faces, ReadName);
    table.formats = ReadSection(in, header.formats, full ? ReadFontRecord : ReadEarlyFontRecord);
    table.styles = ReadSection(in, header.styles, full ? ReadFontStyle : ReadEarlyFontStyle);
}

const CharTable* Keep(std::unique_ptr<CharTable> charTable, FontTable& table) {
    return table.charTables.emplace_back(std::move(charTable)).get();
}

void UseDefaultCharMap(FontTable& table) {
    table.charMaps.assign(std::max<size_t>(table.faces.size(), 1),
                          Keep(FtsDefaultCharTable(), table));
}

// Map names and face names both end in ",<number>", which is what joins them.
void UseNamedCharMaps(FileSys& store, std::vector<std::string> mapNames, FontTable& table) {
    std::map<int, const CharTable*> byNumber;
    for (std::string& name : mapNames) {
        const int number = ParseMapNumber(name);
        if (byNumber.contains(number)) continue;
        ErrorRecord ignored;
        std::unique_ptr<CharTable> stored = FtsLoadCharTable(&store, name, &ignored);
        byNumber[number] = Keep(stored ? std::move(stored) : FtsDefaultCharTable(), table);
    }
    for (std::string& face : table.faces) table.charMaps.push_back(byNumber[ParseMapNumber(face)]);
    if (table.charMaps.empty()) table.charMaps.push_back(nullptr);
}

size_t Aligned(size_t size) {
    return (size + kSectionAlignment - 1) / kSectionAlignment * kSectionAlignment;
}

}  // namespace

std::unique_ptr<FontTable> FontTableLoad(FileSys& store, ErrorRecord* error) {
    const std::optional<Bytes> file = FsReadWholeFile(store, kFontFileName);
    if (!file) {
        ErrorSetHere(error, FsGetError() == kFsNotFound ? kFontNotFound : kFtsReadFailed);
        return nullptr;
    }

    auto table = std::make_unique<FontTable>();
    ByteReader in(*file);
    const FontFileHeader header = ReadHeader(in);
    ReadSections(in, header, *table);
    std::vector<std::string> mapNames = ReadSection(in, header.charMaps, ReadName);
    if (!in.Ok()) {
        ErrorSetHere(error, kFtsReadFailed);
        return nullptr;
    }

    if (header.Size() == kFullFontHeaderSize) {
        UseNamedCharMaps(store, std::move(mapNames), *table);
    } else {
        UseDefaultCharMap(*table);
    }
    return table;
}

int ParseMapNumber(std::string& text) {
    const size_t comma = text.find(',');
    if (comma == text.npos) return 0;
    int number = 0;
    const char* digits = text.c_str() + comma + 1;
    if (IsAsciiDigit(*digits)) std::from_chars(digits, text.c_str() + text.size(), number);
    text.resize(comma);
    return number;
}

int32_t FontTableCharMapOffset(const FontTable& table) {
    return static_cast<int32_t>(kFullFontHeaderSize + table.faces.size() * kFaceNameSize +
                                Aligned(table.formats.size() * kFontRecordSize) +
                                Aligned(table.styles.size() * kFontStyleSize));
}
