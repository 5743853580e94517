/*
 * Pins the exact bytes of packed numbers, object headers and paragraph attributes. Each table row
 * goes through ExpectStoredAs, which packs the value, unpacks the bytes again and then tries each
 * shorter prefix. Malformed input and defaults have no packed value to compare, so those tests
 * hand bytes straight to the unpacker.
 */
#include <gtest/gtest.h>

#include "engine/datapres/object_header.h"
#include "engine/datapres/packed_number.h"
#include "engine/datapres/paragraph_attributes.h"

namespace {

// `value` packs to exactly `stored`, which unpacks to it again, and no shorter part of it does.
template <typename Value, typename Pack, typename Unpack>
void ExpectStoredAs(const Value& value, const Bytes& stored, Pack pack, Unpack unpack) {
    // Names the failing row, since the callers run this helper in loops.
    SCOPED_TRACE(testing::PrintToString(stored));
    ByteWriter out;
    pack(value, out);
    EXPECT_EQ(out.Release(), stored);

    // The comparison also works for unpackers that return an optional, because an empty one is
    // unequal to any value. AtEnd catches an unpacker that leaves bytes unread.
    ByteReader in(stored);
    EXPECT_TRUE(unpack(in) == value);
    EXPECT_TRUE(in.Ok() && in.AtEnd());

    // The result for a cut input is ignored; the reader itself has to remember that it ran out.
    for (size_t size = 0; size < stored.size(); ++size) {
        ByteReader cut(ByteSpan(stored).first(size));
        unpack(cut);
        EXPECT_FALSE(cut.Ok()) << size;
    }
}

TEST(PackedNumbers, ChangeFormAtTheEdgesOfTheShortRange) {
    // The low bit of the first byte selects the form: clear for the short one, set for the long
    // one. The rest is the value plus a bias, so 0 is stored as (0 + 0x4000) * 2 = 0x8000, low
    // byte first, and 0x4000 needs the long form.
    for (const auto& [value, stored] : {std::pair<int32_t, Bytes>{0, {0x00, 0x80}},
                                        {0x3FFF, {0xFE, 0xFF}},
                                        {-0x4000, {0x00, 0x00}},
                                        {0x4000, {0x01, 0x80, 0x00, 0x80}},
                                        {-0x4001, {0xFF, 0x7F, 0xFF, 0x7F}}}) {
        ExpectStoredAs(value, stored, PackI32, UnpackI32);
    }
    // The bias is 64 in one byte and 0x4000 in two: 63 gives (63 + 64) * 2 = 0xFE, and 64 gives
    // (64 + 0x4000) * 2 + 1 = 0x8081.
    for (const auto& [value, stored] : {std::pair<int16_t, Bytes>{63, {0xFE}},
                                        {-64, {0x00}},
                                        {64, {0x81, 0x80}},
                                        {-65, {0x7F, 0x7F}}}) {
        ExpectStoredAs(value, stored, PackI16, UnpackI16);
    }
    // Unsigned numbers have no bias, so 128 becomes 128 * 2 + 1 = 0x0101.
    for (const auto& [value, stored] :
         {std::pair<uint16_t, Bytes>{127, {0xFE}}, {128, {0x01, 0x01}}, {0x7FFF, {0xFF, 0xFF}}}) {
        ExpectStoredAs(value, stored, PackU16, UnpackU16);
    }
}

TEST(ObjectHeader, IsPackedAccordingToItsType) {
    using enum ObjectType;
    // Types 1 and 16 store no position count, while 17 and 35 append a packed one. Types 2 and 33
    // use plain little-endian sizes of four bytes, and 33 adds a plain two-byte count.
    for (const auto& [header, stored] :
         {std::pair<ObjectHeader, Bytes>{{kText, 10, 0}, {1, 0x14, 0x80}},
          {{ObjectType{16}, 10, 0}, {16, 0x14, 0x80}},
          {{ObjectType{17}, 10, 3}, {17, 0x14, 0x80, 6}},
          {{kCountedTable, 10, 200}, {35, 0x14, 0x80, 0x91, 0x01}},
          {{kTopicHeader, 0x1234, 0}, {2, 0x34, 0x12, 0, 0}},
          {{kCountedPlain, 10, 0xFFFF}, {33, 10, 0, 0, 0, 0xFF, 0xFF}}}) {
        ExpectStoredAs(header, stored, PackObjectHeader, UnpackObjectHeader);
    }
    // The packed size is 0x7FFE / 2 - 0x4000 = -1.
    const Bytes negativeSize = {1, 0xFE, 0x7F};
    ByteReader in(negativeSize);
    EXPECT_FALSE(UnpackObjectHeader(in));
}

TEST(ParagraphAttributes, StoreOnlyTheFieldsThatTheFlagWordAnnounces) {
    const ParagraphAttributes attributes{
        .textOffset = 5,
        .flagA = true,
        .hasExtended = true,
        .extended = kParagraphInTwips,
        .justification = Justification::kCenter,
        .noWrap = true,
        .spaceBefore = 10,
        .lineSpacing = -240,
        .firstIndent = -1,
        .tabInterval = 64,
        .hasBorder = true,
        .borderFlags = 0x0041,
        .tabs = {{100, TabType::kLeft}, {100, TabType::kRight}, {200, TabType::kLeft}}};
    // The left tab at 100 is the single number 0xC8. The right tab at 100 has 0x4000 added, giving
    // 0x80C9, and its type follows as 0x02.
    const Bytes stored = {
        0x0A, 0x80,                                // text offset
        0x01, 0x00, 0xCB, 0x1B,                    // bits 0, 16, 17, 19, 22, 23, 24, 25, 27, 28
        0x02, 0x80,                                // extended value
        0x94, 0x21, 0x7E, 0x7E, 0x81, 0x80,        // 10, -240, -1, 64
        0x41, 0x00, 0x00,                          // border
        0x86, 0xC8, 0xC9, 0x80, 0x02, 0x91, 0x01,  // three tabs
    };
    ExpectStoredAs(attributes, stored, PackParagraphAttributes, UnpackParagraphAttributes);
}

TEST(ParagraphAttributes, DefaultTabIntervalFollowsTheUnits) {
    // Bit 16 of the flag word announces the extended value. That value is 2 in the second row and
    // 3 in the third, and the low bit, kParagraphInTwips, switches the default from 72 to 710.
    for (const auto& [stored, interval] : {std::pair<Bytes, int>{{0, 0x80, 0, 0, 0, 0}, 72},
                                           {{0, 0x80, 0, 0, 1, 0, 0x04, 0x80}, 72},
                                           {{0, 0x80, 0, 0, 1, 0, 0x06, 0x80}, 710}}) {
        ByteReader in(stored);
        EXPECT_EQ(UnpackParagraphAttributes(in).value().tabInterval, interval);
    }
}

TEST(ParagraphAttributes, RefuseANegativeTabCount) {
    // Flag bit 25 announces tabs, and the count 0x7E unpacks to 63 - 64 = -1.
    const Bytes stored = {0, 0x80, 0, 0, 0, 0x02, 0x7E};
    ByteReader in(stored);
    EXPECT_FALSE(UnpackParagraphAttributes(in));
}

}  // namespace
