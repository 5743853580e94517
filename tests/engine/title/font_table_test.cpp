/*
 * Builds font tables byte by byte in three layouts, stores them in a title file and compares what
 * the loader makes of them with the records below. Each header gives counts and offsets, and the
 * faces follow it directly, at 8, 12 or 40 for the basic, early and full layouts. The early and
 * full forms describe the same format and style, so both must load as kFormat and kStyle. The
 * character maps named in a full table are read from the same store, so they have to be written
 * before the load.
 */
#include "engine/title/font_table.h"

#include <gtest/gtest.h>

#include "engine/common/error_record.h"
#include "engine/common/fts_status.h"
#include "engine/fts/common/char_table_file.h"
#include "support/temp_dir.h"
#include "titlebuilder/font_file.h"
#include "titlebuilder/index_tables.h"
#include "titlebuilder/store_writer.h"

namespace {

using Names = std::vector<std::string>;

// Nearly every field has a value of its own, so a mix-up of two fields shows in the comparison.
const FontRecord kFormat{.faceIndex = 1,
                         .spacing = 20,
                         .styleId = 3,
                         .textColor = 0x332211,
                         .backColor = 0x665544,
                         .attributes = {-12, 1, 2, 3, 700, 4, 5, 6, 7, 8, 9, 10, 11},
                         .flags = kFontSmall,
                         .verticalOffset = -6};
const FontStyle kStyle{3, 2, kFormat, kStyleMergesFlags, "Symbol", "Heading"};

// clang-format off
const Bytes kStoredAttributes = {0xF4, 0xFF, 0xFF, 0xFF,  1, 0, 0, 0,  2, 0, 0, 0,  3, 0, 0, 0,
                                 0xBC, 2, 0, 0,  4, 5, 6, 7, 8, 9, 10, 11};
// clang-format on

Bytes FullFormat() {
    // The record takes 12 + 28 + 2 = 42 bytes. Its last two are the flags and the vertical offset,
    // with -6 stored as 0xFA.
    return ByteWriter()
        .Append(Bytes{1, 0, 20, 0, 3, 0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66})
        .Append(kStoredAttributes)
        .Append(Bytes{4, 0xFA})
        .Release();
}

// The same fields in another order, again 42 bytes: the flags come first, and the offset, spacing
// and style stand after the colours.
Bytes EarlyFormat() {
    return ByteWriter()
        .Append(Bytes{4, 1, 0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0xFA, 20, 0, 3, 0})
        .Append(kStoredAttributes)
        .Release();
}

Bytes Padded(std::string_view name, size_t size) {
    // The name must not be longer than size, or the unsigned subtraction wraps.
    return ByteWriter().Text(name).Zeros(size - name.size()).Release();
}

// Four faces, a format, a style and two character maps.
Bytes FullFile() {
    ByteWriter file;
    // The offsets follow from the sizes: faces at 40, formats at 40 + 4 * 32 = 168, styles at 168
    // + 42 = 210, and maps at 210 + 146 = 356, stored as 0x64, 1.
    file.Append(Bytes{4, 0, 1, 0, 40, 0, 168, 0, 1, 0, 210, 0, 2, 0, 0x64, 1}).Zeros(24);
    // The number after a comma links a face to the map with that number. The trailing "x" must not
    // spoil the 12, and no map has the number 5.
    for (const char* face : {"Arial", "Greek,12", "Also Greek,12x", "Unmapped,5"}) {
        file.Append(Padded(face, 32));
    }
    file.Append(FullFormat());
    file.Append(Bytes{3, 0, 2, 0}).Append(FullFormat()).Append(Bytes{1, 0});
    file.Append(Padded("Symbol", 33)).Append(Padded("Heading", 65));
    return file.Append(Padded("GREEK.TBL,12", 32)).Append(Padded("MISSING.TBL,0", 32)).Release();
}

class FontFile : public testing::Test {
protected:
    std::unique_ptr<FontTable> Load(ByteSpan file) {
        store_.WriteFile(kFontFileName, file);
        return FontTableLoad(store_.Store(), &error_);
    }

    TempDir folder_;
    titlebuilder::StoreWriter store_{folder_.File("FONTS.T14")};
    ErrorRecord error_;
};

TEST_F(FontFile, BasicLayout) {
    ByteWriter file;
    // The name fills all 20 bytes between offsets 8 and 28, so it has no closing zero and its
    // width must come from the offsets.
    file.Append(Bytes{1, 0, 2, 0, 8, 0, 28, 0}).Text("A face of 20 letters");
    // Flags 0x05 mean bold and underlined, and 0x0A below means italic and struck out. Sizes are
    // in half points: 25 gives a height of -12 and 20 gives -10.
    file.Append(Bytes{0x05, 25, 2, 0, 0, 0x11, 0x22, 0x33, 1, 1, 0});
    file.Append(Bytes{0x0A, 20, 0, 7, 0, 0, 0, 0, 0, 0, 0});
    const auto table = Load(file.View());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->faces, Names{"A face of 20 letters"});
    // The first record sets no back colour, so the stored 1, 1, 0 must load as FontRecord's
    // default. Face 7 is kept although the table has a single face.
    const std::vector<FontRecord> expected = {
        {.textColor = 0x332211,
         .attributes = {.height = -12, .weight = 700, .underline = 1, .pitchAndFamily = 1}},
        {.faceIndex = 7,
         .textColor = 0,
         .backColor = 0,
         .attributes = {.height = -10, .weight = 400, .italic = 1, .strikeOut = 1}}};
    EXPECT_EQ(table->formats, expected);
    ASSERT_EQ(table->charMaps.size(), 1u);
    EXPECT_EQ(table->charMaps[0]->entries['A'].normalised, 'a');

    // Even a table without faces or formats gets one character map.
    EXPECT_EQ(Load(Bytes{0, 0, 0, 0, 8, 0, 8, 0})->charMaps.size(), 1u);
}

TEST_F(FontFile, EarlyLayout) {
    ByteWriter file;
    file.Append(Bytes{1, 0, 1, 0, 12, 0, 44, 0, 1, 0, 86, 0}).Append(Padded("Arial,1", 32));
    file.Append(EarlyFormat());
    // Here the byte for merging flags stands before the format; the full layout puts it after, in
    // two bytes.
    file.Append(Bytes{3, 0, 2, 0, 1}).Append(EarlyFormat());
    file.Append(Padded("Symbol", 33)).Append(Padded("Heading", 65));
    const auto table = Load(file.View());
    ASSERT_TRUE(table);
    // This layout has no character maps, so the comma and number stay in the name.
    EXPECT_EQ(table->faces, Names{"Arial,1"});
    EXPECT_EQ(table->formats, std::vector{kFormat});
    EXPECT_EQ(table->styles, std::vector{kStyle});
}

TEST_F(FontFile, FullLayoutJoinsFacesToCharacterMapsByNumber) {
    CharTable greek = *FtsDefaultCharTable();
    // One changed entry is enough to tell this map from the built-in one.
    greek.entries['A'].normalised = 0xE1;
    store_.WriteFile("GREEK.TBL", BuildCharTable(greek));

    const auto table = Load(FullFile());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->faces, (Names{"Arial", "Greek", "Also Greek", "Unmapped"}));
    EXPECT_EQ(table->formats, std::vector{kFormat});
    EXPECT_EQ(table->styles, std::vector{kStyle});
    ASSERT_EQ(table->charMaps.size(), 4u);
    EXPECT_EQ(table->charMaps[0]->entries['A'].normalised, 'a');
    EXPECT_EQ(table->charMaps[1]->entries['A'].normalised, 0xE1);
    // Two faces with the same number share one map.
    EXPECT_EQ(table->charMaps[2], table->charMaps[1]);
    EXPECT_EQ(table->charMaps[3], nullptr);
    // This comes to 360, reckoned with 44 bytes a format and 148 a style, not the 356 in the
    // file's header.
    EXPECT_EQ(FontTableCharMapOffset(*table), 40 + 4 * 32 + 44 + 148);
}

TEST_F(FontFile, ReadsBackWhatTheBuilderWrites) {
    titlebuilder::FontFile fonts;
    fonts.Add({.face = "Arial"});
    // kFormat has face index 1, so this face is added second to match it.
    fonts.Add("Symbol", kFormat);
    fonts.AddStyle(kStyle);
    const auto table = Load(fonts.Encode());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->faces, (Names{"Arial", "Symbol"}));
    EXPECT_EQ(table->formats.at(1), kFormat);
    EXPECT_EQ(table->styles, std::vector{kStyle});
}

TEST_F(FontFile, GivesACodeWhenMissingOrCutShort) {
    // This has to run before the first Load, which would write the file.
    EXPECT_FALSE(FontTableLoad(store_.Store(), &error_));
    EXPECT_EQ(error_.code, 2001);

    const Bytes file = FullFile();
    // The cuts fall before and inside the header, among the faces, in the style and one byte
    // before the end.
    for (const size_t size : {size_t{0}, size_t{7}, size_t{100}, size_t{300}, file.size() - 1}) {
        // Clears the last failure, so the code checked below comes from this load.
        error_ = {};
        EXPECT_FALSE(Load(ByteSpan(file).first(size))) << size;
        EXPECT_EQ(error_.code, kFtsReadFailed);
    }
}

}  // namespace
