/*
 * Each test builds a title in memory, shows it in a viewer window, and checks the pixels drawn and
 * the rectangles of the laid-out frames. Pictures are small and of few colours, so that counting
 * the pixels of one colour proves both that each picture was drawn and that nothing else was.
 * Palettes are written as 0xRRGGBB, whereas the COLORREF constants compared with the pixels hold
 * red in the lowest byte.
 */
#include <gtest/gtest.h>

#include "support/sample_metafile.h"
#include "support/viewer_window.h"
#include "titlebuilder/picture.h"
#include "viewer/bitmap/bitmap_cache.h"
#include "viewer/tidewell/viewer_settings.h"

namespace {

using namespace titlebuilder;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// 10 by 6 pixels of the first colour, but for the top left one.
Variant Dotted(std::vector<uint32_t> palette) {
    // The pixels are palette indices: 59 zeros, and a single 1 at the top left.
    Bytes pixels(10 * 6);
    pixels[0] = 1;
    return Dib(10, 6, std::move(palette), pixels);
}

SIZE SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

TEST(PictureDrawing, ShowsBitmapsOfEveryPackingDepthAndHome) {
    // Only the size of the palette changes; the added entries are black and no pixel uses them.
    const auto redWithBlueDot = [](size_t colors) {
        std::vector<uint32_t> palette{0xFF0000, 0x0000FF};
        palette.resize(colors);
        return Dotted(palette);
    };
    TitleBuilder title;
    // This picture has a file of its own, "bm4", and is shown by the reference to number 4 below.
    title.AddFile("bm4", EncodePicture({redWithBlueDot(2)}));
    title.AddTopic("Pictures")
        .Add(StorePicture(title, 1, {redWithBlueDot(2)}))
        .Add(StorePicture(title, 2, {redWithBlueDot(16).Packed(PicturePacking::kRle)}))
        .Add(
            Paragraph("x").Inline(InlinePicture({redWithBlueDot(256).Packed(PicturePacking::kLz)})))
        .Add(PictureReference(4));
    ViewerWindow view(title);
    ASSERT_EQ(view.Show(), kOk);

    const Pixels pixels = view.Shown();
    // Four pictures with 59 red pixels each, 236 in all. This also guarantees that the loop below
    // has pictures to look at.
    EXPECT_EQ(pixels.Count(kRed), 4 * 59);
    for (const RECT& rect : view.RectsOf(FrameKind::kPicture)) {
        EXPECT_EQ(rect, (RECT{rect.left, rect.top, rect.left + 10, rect.top + 6}));
        // The dot would be in another corner if the rows were drawn upside down or mirrored.
        EXPECT_EQ(pixels.At({rect.left, rect.top}), kBlue);
    }
}

TEST(PictureDrawing, BlackAndWhiteFollowsTheViewersColorsEvenWhenCached) {
    Variant deviceBitmap = Dotted({});
    // Ten pixels at one bit each take two bytes, as rows are padded to 16 bits, so two rows make
    // four bytes. The one bit that is set is the top left pixel, which leaves 19 of 20 in the text
    // colour.
    deviceBitmap.picture = {.type = PictureType::kDeviceBitmap,
                            .width = 10,
                            .height = 2,
                            .bits = {0x80, 0, 0, 0},
                            .hotspots = {},
                            .bitCount = 1,
                            .palette = {}};
    TitleBuilder title;
    title.AddTopic("Pictures")
        .Add(StorePicture(title, 1, {Dotted({0x000000, 0xFFFFFF})}))
        .Add(StorePicture(title, 2, {deviceBitmap}));
    ViewerWindow view(title);
    view.Show();
    // 59 pixels come from the first picture and 19 from the device bitmap.
    EXPECT_EQ(view.Shown().Count(kBlack), 59 + 19);

    // Both pictures have been drawn once by now, so a copy kept with the old colours would show
    // here.
    ViewerSetTextColor(view.Get(), kRed);
    EXPECT_EQ(view.Repaint().Count(kRed), 59 + 19);
    ViewerSetBackColor(view.Get(), kBlue);
    // The point is the dot of the first picture, the one pixel in it that is white by its palette.
    EXPECT_EQ(view.Repaint().At({0, 0}), kBlue);
}

TEST(PictureDrawing, ScalesMetafilesAndTheirHotspots) {
    const Bytes bits = SampleMetafile(kRed);
    // Anisotropic extents are in hundredths of a millimetre, 2540 to the inch, and an inch is 96
    // pixels: 254 gives 9.6, rounded to 10. The hotspot shrinks with the picture: 50 of 2540
    // across 96 pixels is 1.9, so 2, and 25 of 1270 across 48 is 0.9, so 1. Without extents, and
    // in MM_TEXT, the hotspot keeps its size.
    const std::tuple<const char*, int, SIZE, SIZE, RECT> cases[] = {
        {"an inch by a half", MM_ANISOTROPIC, {2540, 1270}, {96, 48}, {0, 0, 2, 1}},
        {"a tenth of an inch, rounded", MM_ANISOTROPIC, {254, 254}, {10, 10}, {0, 0, 2, 1}},
        {"no extents", MM_ANISOTROPIC, {0, 0}, {100, 100}, {0, 0, 50, 25}},
        {"pixels", MM_TEXT, {100, 100}, {100, 100}, {0, 0, 50, 25}}};
    for (const auto& [what, mode, extents, size, hotspot] : cases) {
        SCOPED_TRACE(what);
        Variant metafile = Metafile(mode, extents.cx, extents.cy, bits);
        // The last argument leaves the hotspot without an outline, which could otherwise cover the
        // pixels probed below.
        metafile.Hotspot({0, 0, 50, 25}, HotspotCommand::kJump, 1, true);
        TitleBuilder title;
        title.AddTopic("Metafiles")
            .Add(StorePicture(title, 1, {metafile}))
            .Add(InlinePicture({metafile.Packed(PicturePacking::kLz)}));
        ViewerWindow view(title);
        view.Show();

        // Only the first picture's hotspot is compared, as it starts at the origin; the second
        // picture lies further down.
        EXPECT_EQ(view.RectsOf(FrameKind::kPictureHotspot).at(0), hotspot);
        const Pixels pixels = view.Shown();
        for (const RECT& rect : view.RectsOf(FrameKind::kPicture)) {
            EXPECT_EQ(rect, (RECT{0, rect.top, size.cx, rect.top + size.cy}));
            // For 96 by 48 pixels the probes are the 48th column in the last row, and the 50th in
            // the second. They lie close to the middle, where red must give way to white, so a
            // drawing scaled to another width would miss them.
            EXPECT_EQ(pixels.At({size.cx / 2 - 1, rect.bottom - 1}), kRed);
            EXPECT_EQ(pixels.At({size.cx / 2 + 1, rect.top + 1}), kWhite);
        }
    }
}

TEST(PictureDrawing, OutlinesJumpsSolidAndPopupsDottedButNotTheirTwins) {
    // The map has three parts of 30 pixels: a jump, a popup, and a jump that is to have no
    // outline.
    Variant map = SolidDib(90, 20, 0xFF0000);
    map.Jump({0, 0, 30, 20}, "a").Popup({30, 0, 30, 20}, "b");
    map.Hotspot({60, 0, 30, 20}, HotspotCommand::kJump, 1, true);
    TitleBuilder title;
    title.AddTopic("Map").Add(StorePicture(title, 1, {map}));
    ViewerWindow view(title);
    view.Show();

    const Pixels pixels = view.Shown();
    int inked[3] = {};
    // Counts the black pixels of the top row by part: x / 30 is 0, 1 or 2.
    for (int x = 0; x < 90; ++x) inked[x / 30] += pixels.At({x, 0}) == kBlack;
    EXPECT_EQ(inked[0], 30);
    // A dotted line inks some of the 30 pixels, but how many depends on its pattern, so only a
    // range is checked.
    EXPECT_TRUE(inked[1] > 5 && inked[1] < 25) << inked[1];
    EXPECT_EQ(inked[2], 0);
}

TEST(PictureDrawing, MissingAndDamagedPicturesShowTheErrorBox) {
    Variant otherType = SolidDib(4, 4, 0xFF0000);
    otherType.picture.type = PictureType{7};
    Variant cutShort = SolidDib(4, 4, 0xFF0000);
    // One byte too few is enough to make the picture unusable.
    cutShort.picture.bits.pop_back();
    TitleBuilder title;
    // At 24 points, text that lost its font after the box would come out with a different width.
    const FontId large = title.AddFont({.points = 24});
    title.AddTopic("Damaged")
        .Add(PictureReference(9))
        .Add(PictureReference(-1))
        .Add(StorePicture(title, 1, {otherType}))
        .Add(StorePicture(title, 2, {cutShort}))
        .Add(Paragraph("same", large).Inline(InlinePicture({})).Text("same"));
    ViewerWindow view(title);
    ASSERT_EQ(view.Show(), kOk);

    const Pixels pixels = view.Shown();
    const std::vector<RECT> boxes = view.RectsOf(FrameKind::kPicture);
    // One box for each entry: two references without a picture, an unknown type, bits cut short,
    // and an inline picture without any variant.
    ASSERT_EQ(boxes.size(), 5u);
    for (const RECT& box : boxes) {
        EXPECT_EQ(SizeOf(box).cy, SizeOf(boxes[0]).cy);
        // A black edge around a white middle is what tells the error box from a picture, as the
        // damaged ones are plain red.
        EXPECT_EQ(pixels.At({box.right - 1, Center(box).y}), kBlack);
        EXPECT_EQ(pixels.At(Center(box)), kWhite);
    }
    // The box is measured in another font, which the text after it must not keep.
    const std::vector<RECT> texts = view.RectsOf(FrameKind::kText);
    EXPECT_EQ(SizeOf(texts.at(0)).cx, SizeOf(texts.at(1)).cx);
}

// Rows are stored from the bottom up, so the rows that the data lacks are the top ones. They are
// zeros, and so they show the first colour of the palette.
TEST(PictureDrawing, PackedBitsThatEndEarlyDrawTheMissingRowsInTheFirstColour) {
    const auto lowerHalf = [](PicturePacking packing) {
        Variant red = Dib(10, 6, {0x0000FF, 0xFF0000}, Bytes(10 * 6, 1));
        // Half the bytes are exactly three of the six rows, however the rows are padded. The cut
        // comes before the packing, so the packed data is itself intact and merely expands to too
        // little.
        red.picture.bits.resize(red.picture.bits.size() / 2);
        return red.Packed(packing);
    };
    TitleBuilder title;
    title.AddTopic("Short")
        .Add(StorePicture(title, 1, {lowerHalf(PicturePacking::kNone)}))
        .Add(StorePicture(title, 2, {lowerHalf(PicturePacking::kRle)}))
        .Add(StorePicture(title, 3, {lowerHalf(PicturePacking::kLz)}));
    ViewerWindow view(title);
    ASSERT_EQ(view.Show(), kOk);

    const Pixels pixels = view.Shown();
    const std::vector<RECT> rects = view.RectsOf(FrameKind::kPicture);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(pixels.At(Center(rects[0])), kWhite) << "unpacked bits that are short: the error box";
    EXPECT_EQ(pixels.At({rects[0].right - 1, Center(rects[0]).y}), kBlack);
    for (const RECT& rect : {rects[1], rects[2]}) {
        EXPECT_EQ(rect, (RECT{rect.left, rect.top, rect.left + 10, rect.top + 6}));
        // All ten pixels of a row must match: rows 0 to 2 are blue, index 0, and rows 3 to 5 are
        // the red ones that were stored.
        for (int row = 0; row < 6; ++row) {
            int expected = 0;
            for (int x = rect.left; x < rect.right; ++x)
                expected += pixels.At({x, rect.top + row}) == (row < 3 ? kBlue : kRed);
            EXPECT_EQ(expected, 10) << "row " << row;
        }
    }
}

TEST(PictureDrawing, CacheKeepsTheFiveUsedLast) {
    TitleBuilder title;
    Topic& topic = title.AddTopic("Many");
    // Using 1 again makes it newer than 2 to 5, so 6 pushes out 2, and 7 pushes out 3. What stays
    // is 4, 5, 1, 6 and 7. A cache that went by the order of arrival would lose 1 and 2 instead.
    for (const int16_t number : {1, 2, 3, 4, 5, 1, 6, 7}) {
        topic.Add(StorePicture(title, number, {SolidDib(3, 3, 0xFF0000)}));
    }
    ViewerWindow view(title);
    view.Show();

    // All eight are drawn with 9 pixels each, whether or not they are still in the cache.
    EXPECT_EQ(view.Shown().Count(kRed), 8 * 9);
    for (int number = 1; number <= 7; ++number) {
        EXPECT_EQ(view.Get().bitmapCache->Find(number) == nullptr, number == 2 || number == 3)
            << number;
    }
}

TEST(PictureDrawing, AnotherTitleShowsItsOwnPictureOfTheSameNumber) {
    const auto titleIn = [](uint32_t color) {
        TitleBuilder title;
        title.AddTopic("One").Add(StorePicture(title, 1, {SolidDib(3, 3, color)}));
        return title;
    };
    // Declared before the view, and so destroyed after it, since the view is still bound to this
    // title at the end.
    TestTitle blue(titleIn(0x0000FF));
    ViewerWindow view(titleIn(0xFF0000));
    view.Show();

    Status error = kOk;
    ASSERT_TRUE(ViewerBindTitle(view.Get(), blue.Get(), nullptr, error));
    ASSERT_EQ(view.Show(), kOk);
    // Both pictures have the number 1, so a cached picture from the first title would show up as
    // red.
    EXPECT_EQ(view.Shown().Count(kBlue), 9);
}

}  // namespace
