/*
 * Checks how stored pictures are found, expanded and refused, and which metafile records count as
 * playable. Two variants written out byte by byte serve as models: tests compare their expanded
 * form, then change single bytes at fixed offsets and expect a refusal or a partly blank bitmap.
 * Inserting a byte into a model would shift those offsets. Other containers come from the title
 * builder, and go through the choice of a variant before they are expanded. The metafile tests
 * build records word by word or let GDI record them.
 */
#include "viewer/bitmap/picture.h"

#include <gtest/gtest.h>

#include "support/sample_metafile.h"
#include "titlebuilder/picture.h"
#include "viewer/bitmap/metafile_check.h"

namespace {

using namespace titlebuilder;

// clang-format off
// Worked out by hand: 3 by 2 pixels of 8 bits in two colours, run-length packed, with one hotspot.
const Bytes kBitmap = {
    6, 1,                          // device-independent, RLE
    0xC0, 0, 0xC1, 0, 0, 0,        // resolutions of 96, in the short and in the long form
    2, 16, 6, 0, 4, 0,             // 1 plane, 8 bits, 3 wide, 2 high
    4, 0, 0, 0,                    // 2 colours, none important
    14, 0, 48, 0,                  // 7 bytes of bits, 24 of hotspots
    38, 0, 0, 0, 45, 0, 0, 0,      // their offsets
    0xFF, 0, 0, 0, 0, 0, 0xFF, 0,  // blue, red
    4, 1, 0x84, 0, 1, 0, 0,        // rows of 4 bytes
    1, 1, 0, 2, 0, 0, 0,           // one hotspot, 2 bytes of trailing data
    0xC8, 4, 0, 1, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0,
    'M', 0};

// Worked out by hand: an empty metafile of 24 bytes, MM_ANISOTROPIC, 2540 by 1270.
const Bytes kMetafile = {
    8, 0, 16, 0xEC, 0x09, 0xF6, 0x04,
    48, 0, 48, 0, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0,
    1, 0, 9, 0, 0, 3, 12, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0,
    3, 0, 0, 0, 0, 0};
// clang-format on

TEST(Picture, ExpandsAStoredBitmapWithItsHotspots) {
    // Numbers in the header are stored doubled, and an odd first byte marks the long form: the
    // width of 3 is 6, 0, and the resolution of 96 is 0xC0, 0 or 0xC1, 0, 0, 0.
    const auto picture = BitmapExpand(kBitmap);
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::tuple(picture->width, picture->height, picture->bitCount), std::tuple(3, 2, 8));
    EXPECT_EQ(picture->palette, (std::vector<uint32_t>{0x0000FF, 0xFF0000}));
    // The packed bits are 4, 1, a run of four 1s, and 0x84, 0, 1, 0, 0, where the high bit marks
    // four bytes to copy. The fourth byte of each row is padding.
    EXPECT_EQ(picture->bits, (Bytes{1, 1, 1, 1, 0, 1, 0, 0}));
    ASSERT_EQ(picture->hotspots.entries.size(), 1u);
    const PictureHotspot& spot = picture->hotspots.entries[0];
    EXPECT_EQ(std::tuple(spot.type, spot.flags, spot.x, spot.y, spot.width, spot.height),
              std::tuple(0xC8, 4, 1, 0, 2, 1));
    EXPECT_EQ(picture->hotspots.data, (Bytes{'M', 0}));
}

TEST(Picture, FindsAndExpandsAStoredMetafile) {
    // Two variants, at offsets 12 and 14. The first is just the bytes 7, 0, a type that cannot be
    // expanded, so the choice has to pass over it to the metafile behind the directory.
    const Bytes directory = {'l', 'P', 2, 0, 12, 0, 0, 0, 14, 0, 0, 0, 7, 0};
    const Bytes container = ByteWriter().Append(directory).Append(kMetafile).Release();
    EXPECT_EQ(PictureVariants(container).size(), 2u);

    const auto picture = BitmapExpand(BitmapChooseVariant(container, {}).value());
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::tuple(picture->mappingMode, picture->width, picture->height),
              std::tuple(MM_ANISOTROPIC, 2540, 1270));
    // The last 24 bytes are the 18-byte metafile header and the closing record of 3 words; the
    // header gives the total as 12 words.
    EXPECT_EQ(picture->bits, Bytes(kMetafile.end() - 24, kMetafile.end()));
}

TEST(Picture, RefusesDamagedVariants) {
    // Hotspot data ends the variant, so even the loss of its last byte has to be noticed.
    for (size_t size = 0; size < kBitmap.size(); ++size) {
        EXPECT_FALSE(BitmapExpand(ByteSpan(kBitmap).first(size))) << "cut to " << size;
    }

    // Each entry replaces one byte of the model. In doubled numbers, 14 means 7 bits per pixel,
    // 0xFE in the high byte makes the height 0xFE04 / 2 = 32514 rows, and 4 there makes the
    // palette 0x0404 / 2 = 514 colours. The bits offset becomes 0x80000026, and the trailing size
    // 0xFF000002.
    const std::tuple<const char*, size_t, uint8_t> damages[] = {{"type", 0, 7},
                                                                {"packing", 1, 3},
                                                                {"bit count", 9, 14},
                                                                {"no width", 10, 0},
                                                                {"huge height", 13, 0xFE},
                                                                {"huge palette", 15, 4},
                                                                {"bits offset", 25, 0x80},
                                                                {"hotspot count", 46, 2},
                                                                {"trailing size", 51, 0xFF}};
    for (const auto& [what, offset, value] : damages) {
        // A fresh copy for each case, so that one damage alone has to cause the refusal.
        Bytes variant = kBitmap;
        variant[offset] = value;
        EXPECT_FALSE(BitmapExpand(variant)) << what;
    }
}

TEST(Picture, PackedBitsThatEndEarlyLeaveTheRowsAfterThemBlank) {
    Bytes firstRowOnly = kBitmap;
    firstRowOnly[18] = 4;  // 2 bytes of bits: a run of four 1s
    Bytes threeRows = kBitmap;
    // A height of 3 in doubled form. The stored bits make 8 of the 12 bytes, and the third row is
    // filled with zeros.
    threeRows[12] = 6;
    EXPECT_EQ(BitmapExpand(firstRowOnly).value().bits, (Bytes{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(BitmapExpand(threeRows).value().bits, (Bytes{1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0}));

    Bytes unpacked = kBitmap;
    unpacked[1] = 0;  // the 7 stored bytes, one short of the two rows
    EXPECT_FALSE(BitmapExpand(unpacked));
}

// Of every 2 stored bytes RLE makes at most 127, and of every 17 LZ makes at most 144 (a flag byte
// and 8 references of 18 bytes each). A bitmap that claims more is refused.
TEST(Picture, PackedBitsMayClaimOnlyWhatTheirPackingCanMake) {
    // Writes the height as a doubled 16-bit number: 96 rows become 192, 0. The second byte is
    // needed from 128 rows on.
    const auto claiming = [](PicturePacking packing, int rows) {
        Bytes variant = kBitmap;  // 7 stored bytes, and rows of 4 bytes
        variant[1] = static_cast<uint8_t>(packing);
        variant[12] = static_cast<uint8_t>(rows << 1);
        variant[13] = static_cast<uint8_t>(rows >> 7);
        return variant;
    };
    // At 4 bytes a row, 95 rows take 380 bytes and 96 take 384, on either side of 381. For LZ, 13
    // rows take 52 and 14 take 56, on either side of 54.
    const std::tuple<PicturePacking, int, bool> claims[] = {
        {PicturePacking::kRle, 95, true},  // 3 runs make 381 bytes at most
        {PicturePacking::kRle, 96, false},
        {PicturePacking::kLz, 13, true},  // 3 references make 54 bytes at most
        {PicturePacking::kLz, 14, false},
    };
    for (const auto& [packing, rows, drawn] : claims) {
        const auto picture = BitmapExpand(claiming(packing, rows));
        EXPECT_EQ(picture.has_value(), drawn) << static_cast<int>(packing) << ", " << rows;
        if (picture) {
            // The bits have the full claimed size even though the 7 stored bytes unpack to less.
            EXPECT_EQ(picture->bits.size(), 4u * rows);
        }
    }

    // Bits that repeat as far as the packing reaches still come out whole.
    for (const PicturePacking packing : {PicturePacking::kRle, PicturePacking::kLz}) {
        // 4000 equal bytes need at least 32 runs, as 31 runs of 127 make 3937. The stored data is
        // thus close to the smallest that the limit above lets through.
        Variant same = Dib(4, 1000, std::vector<uint32_t>(256, 0xFF0000), Bytes(4000, 1));
        const Bytes container = EncodePicture({same.Packed(packing)});
        const auto picture = BitmapExpand(BitmapChooseVariant(container, {}).value());
        ASSERT_TRUE(picture) << static_cast<int>(packing);
        EXPECT_EQ(picture->bits, Bytes(4000, 1));
    }
}

TEST(Picture, CutsOffARunThatIsLongerThanTheBitmap) {
    Bytes variant = kBitmap;
    // This is the length of the first run. 127 bytes of 1 are cut to the 8 of the bitmap, and what
    // is stored after the run no longer matters.
    variant[38] = 127;
    EXPECT_EQ(BitmapExpand(variant).value().bits, Bytes(8, 1));
}

TEST(Picture, ChoosesTheVariantThatSuitsTheDevice) {
    const auto bitmapOf = [](size_t colors) {
        return Dib(1, 1, std::vector<uint32_t>(colors), Bytes{0});
    };
    const Variant metafile = Metafile(MM_ANISOTROPIC, 1, 1, SampleMetafile(0));
    const Bytes all = EncodePicture({metafile, bitmapOf(256), bitmapOf(16)});
    // No metafile here, so the last case below, at a high resolution, has to settle for a bitmap:
    // 256 colours are too many for 4 bits, which leaves the one of 2 colours.
    const Bytes bitmaps = EncodePicture({bitmapOf(256), bitmapOf(2)});

    const std::tuple<const Bytes&, PictureDevice, size_t> cases[] = {
        {all, {.bitCount = 4}, 2},   // an exact match
        {all, {.bitCount = 24}, 1},  // the first with fewer colours
        {all, {.bitCount = 1}, 0},   // every bitmap would lose colours
        {all, {.dpiX = 300, .dpiY = 300, .bitCount = 8}, 0},
        {bitmaps, {.dpiX = 300, .dpiY = 150, .bitCount = 4}, 1}};
    for (const auto& [container, device, index] : cases) {
        // Compares addresses, not contents: the choice must be a view of that very variant inside
        // the container.
        EXPECT_EQ(BitmapChooseVariant(container, device).value().data(),
                  PictureVariants(container)[index].data())
            << device.dpiX << " dpi, " << device.bitCount << " bits";
    }
}

// Wraps one record, given as words: the size in words, low half first, then the function and its
// parameters. The object table has one entry, so 0 is the one valid object number.
Bytes MetafileOf(std::initializer_list<uint16_t> record) {
    ByteWriter out;
    for (const uint16_t word : record) out.U16(word);
    return MetafileOfRecords(out.View(), 1);
}

TEST(MetafileCheck, RefusesRecordsThatGdiWouldReadPastOrRun) {
    EXPECT_TRUE(IsPlayableMetafile(SampleMetafile(0)));
    // One point fits exactly: 3 words of size and function, 1 of count and 2 of coordinates make
    // 6. The case of the missing point differs in its count alone, which asks for 2 more words
    // than the record has.
    EXPECT_TRUE(IsPlayableMetafile(MetafileOf({6, 0, META_POLYLINE, 1, 5, 5})));

    // Most sizes agree with the words given, so that the parameters are at fault and not the
    // length. The polygon case announces 2 points and holds one; the text case announces 9
    // characters and holds one word of them.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty record", MetafileOf({0, 0, META_SAVEDC})},
        {"record past the end", MetafileOf({7, 0, META_SAVEDC})},
        {"missing parameter", MetafileOf({4, 0, META_LINETO, 1})},
        {"missing point", MetafileOf({6, 0, META_POLYLINE, 2, 5, 5})},
        {"missing polygon", MetafileOf({7, 0, META_POLYPOLYGON, 1, 2, 5, 5})},
        {"missing text", MetafileOf({7, 0, META_TEXTOUT, 9, 'A', 5, 5})},
        {"unknown object", MetafileOf({4, 0, META_SELECTOBJECT, 1})},
        {"unknown clip region", MetafileOf({4, 0, META_SELECTCLIPREGION, 1})},
        {"two palettes", MetafileOf({5, 0, META_SELECTPALETTE, 0, 0xF000})},
        {"width as an object", MetafileOf({7, 0, META_FRAMEREGION, 0, 0, 0xF000, 0})},
        {"half a pen", MetafileOf({5, 0, META_CREATEPENINDIRECT, 0, 1})},
        {"half a font", MetafileOf({5, 0, META_CREATEFONTINDIRECT, 12, 0})},
        {"brush at an address",
         MetafileOf({7, 0, META_CREATEBRUSHINDIRECT, BS_DIBPATTERNPT, 0, 0, 0x1234})},
        {"abort procedure", MetafileOf({6, 0, META_ESCAPE, SETABORTPROC, 2, 0xC3C3})}};
    for (const auto& [what, metafile] : cases) EXPECT_FALSE(IsPlayableMetafile(metafile)) << what;
}

TEST(MetafileCheck, WantsAllRowsOfABitmapInARecord) {
    const HDC dc = CreateMetaFileA(nullptr);
    const uint32_t pixels[4] = {};
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, sizeof pixels}};
    StretchDIBits(dc, 0, 0, 2, 2, 0, 0, 2, 2, pixels, &info, DIB_RGB_COLORS, SRCCOPY);
    Bytes bits = FinishMetafile(dc);
    EXPECT_TRUE(IsPlayableMetafile(bits));

    // The metafile header takes 18 bytes, the record's size and function 6, its 11 parameter words
    // 22, and the width in the bitmap header is preceded by its size, 4 bytes each. Next comes the
    // low byte of the height.
    constexpr size_t kHeightOffset = 18 + 6 + 22 + 8;
    // Stops the test if GDI laid the record out differently, as the change below would then hit
    // some other field.
    ASSERT_EQ(bits[kHeightOffset], 2);
    // Three rows of 2 pixels at 32 bits need 24 bytes, but the record holds 16.
    bits[kHeightOffset] = 3;
    EXPECT_FALSE(IsPlayableMetafile(bits));
}

}  // namespace
