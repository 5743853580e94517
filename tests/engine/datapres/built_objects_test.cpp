// The layout is tested with objects from the title builder, so their bytes are pinned here.
#include <gtest/gtest.h>

#include "titlebuilder/paragraph.h"
#include "titlebuilder/table.h"

namespace {

using namespace titlebuilder;
using namespace std::string_view_literals;

// clang-format off
TEST(BuiltObjects, ParagraphWithCommandsHotspotsAndAFloatingObject) {
    const EncodedObject encoded = EncodeObject(
        Paragraph("a\t", 258).Jump("10", "b").OptionalHyphen()
            .BeginHotspot(HotspotCommand::kMacro, "Go", /*twin=*/true)
            .FloatRight(RawObject(ObjectType::kCountedPicture, Bytes{7}, 3)).EndHotspot());
    EXPECT_EQ(encoded.text, "\0a\0\0b\0-\0\0\0\0\0\0"sv);
    EXPECT_EQ(encoded.object, (Bytes{
        32, 0x40, 0x80, 30,                   // 32 bytes, 15 positions
        0x00, 0x80, 0, 0, 0, 0,               // attributes
        0x80, 2, 1,  0x83,                    // font, tab
        0xE3, 53, 0, 0, 0,  0x89,  0x8C,      // jump, its end, hyphen
        0xCC, 3, 0, 'G', 'o', 0,              // macro
        0x88, 34, 0x02, 0x80, 6, 7,           // the picture
        0x89,  0x82,  0xFF}));
}

TEST(BuiltObjects, TableWhoseCellsShareTheRecordsText) {
    const EncodedObject encoded = EncodeObject(
        Table::Relative({{0x1000, 5}, {0x2000}}, 300, Units::kTwips)
            .Cell(1, Paragraph("ab", kNoFont).OpenEnded())
            .Cell(0, Paragraph("c", kNoFont).OpenEnded()));
    EXPECT_EQ(encoded.text, "ab\0c\0"sv);
    EXPECT_EQ(encoded.object, (Bytes{
        35, 0x50, 0x80, 10,                                    // 40 bytes, 5 positions
        2, 2, 0x2C, 1,  0, 0x10, 5, 0,  0, 0x20, 0, 0,         // columns
        1, 0,  32, 0x0E, 0x80, 6,  0x00, 0x80, 0, 0, 0, 0, 0xFF,  // text from 0
        0, 0,  32, 0x0E, 0x80, 4,  0x06, 0x80, 0, 0, 0, 0, 0xFF,  // text from 3
        0xFF, 0xFF}));
}
// clang-format on

}  // namespace
