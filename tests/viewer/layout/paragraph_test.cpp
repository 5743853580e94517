/*
 * Builds a small title for each rule of paragraph layout, lays it out and compares line texts and
 * rectangles with expected values. Many widths and distances come from WidthOf and ToPixels of the
 * same view, so that those results do not depend on one font or screen resolution. The last two
 * tests instead call LayoutFc and CharMapFc directly, on a copy of a laid-out record.
 */
#include "viewer/frame/char_map.h"
#include "viewer/frame/layout_fc.h"
#include "viewer/layout/layout_view.h"
#include "viewer/winlayer/device_context.h"

using namespace titlebuilder;

TEST(LineBreaking, AWordFitsOnlyWithTheSpaceAfterIt) {
    LayoutView view(TitleOf({Paragraph("one two three")}));
    // One pixel less than this and "two " moves down as a whole, although the word without its
    // space would still fit.
    view.ShowAtWidth(view.WidthOf("one two "));
    EXPECT_EQ(view.LineTexts(), (Texts{"one two ", "three"}));
    view.ShowAtWidth(view.WidthOf("one two ") - 1);
    EXPECT_EQ(view.LineTexts().front(), "one ");
}

TEST(LineBreaking, AWordWiderThanTheLineStandsAloneAndOverflows) {
    LayoutView view(TitleOf({Paragraph("a extraordinarily b")}));
    view.ShowAtWidth(30);
    // The long word is neither split nor dropped, so the content grows wider than the display and
    // can be scrolled.
    EXPECT_EQ(view.LineTexts(), (Texts{"a ", "extraordinarily ", "b"}));
    EXPECT_TRUE(view.Get().canScrollHorizontally);
}

TEST(LineBreaking, CommandsWithinAWordDoNotBreakIt) {
    for (const Paragraph& paragraph : {Paragraph("the care").Font(kDefaultFont).Text("taker"),
                                       Paragraph("the care").Jump("x", "taker"),
                                       Paragraph("the care").NonBreakingSpace().Text("taker")}) {
        LayoutView view(TitleOf({paragraph}));
        // There is room for "the care" and one letter more, so a break allowed at the command
        // would leave "care" on the first line. The non-breaking space adds no character to the
        // text of a line, hence "caretaker" in the third case too.
        view.ShowAtWidth(view.WidthOf("the caret"));
        EXPECT_EQ(view.LineTexts(), (Texts{"the ", "caretaker"}));
    }
}

TEST(LineBreaking, ANonBreakingSpaceIsAsWideAsASpace) {
    LayoutView view(TitleOf({Paragraph("a").NonBreakingSpace().NonBreakingSpace().Text("b")}));
    view.Show();
    EXPECT_EQ(view.RectOf("b").left, view.WidthOf("a  "));
}

TEST(LineBreaking, AnOptionalHyphenShowsOnlyAtTheEndOfALine) {
    LayoutView view(TitleOf({Paragraph("a mid").OptionalHyphen().Text("wife")}));
    view.ShowAtWidth(300);
    EXPECT_EQ(view.LineTexts(), Texts{"a midwife"});
    const TopicPosition unbroken = view.PositionOf("wife");
    view.ShowAtWidth(view.WidthOf("a mid-"));
    EXPECT_EQ(view.LineTexts(), (Texts{"a mid-", "wife"}));
    // Showing the hyphen must not shift the positions of the characters after it.
    EXPECT_EQ(view.PositionOf("wife"), unbroken);
}

TEST(Paragraph, LinesAreSpacedAsItsAttributesAndCommandsSay) {
    LayoutView plain(TitleOf({}));
    const int line = plain.LineHeight();
    // The number is the distance from the top of a to the top of b. A line spacing of 6 is a
    // minimum that the line exceeds anyway, while -6 is exact and packs the lines closer, except
    // where a picture stands in the line. With InTwips ten units make a half-point, so 720 becomes
    // 72.
    const std::pair<Paragraph, int> cases[] = {
        {Paragraph("a\nb"), line},
        {Paragraph("a\n\nb"), 2 * line},
        {Paragraph("a\r\rb"), 2 * line},
        {Paragraph("a").SpacedLineEnd(7).Text("b"), line + 7},
        {Paragraph("a\rb").Spacing(18, 36), line + plain.ToPixels(18) + plain.ToPixels(36)},
        {Paragraph("a\nb").Spacing(0, 0, 720).InTwips(), plain.ToPixels(72)},
        {Paragraph("a\nb").Spacing(0, 0, 6), line},
        {Paragraph("a\nb").Spacing(0, 0, -6), plain.ToPixels(6)},
        {Paragraph("a").Inline(Block(5, 5)).Text("\nb").Spacing(0, 0, -6), line},
    };
    for (const auto& [paragraph, distance] : cases) {
        LayoutView view(TitleOf({paragraph}));
        view.Show();
        EXPECT_EQ(view.RectOf("b").top - view.RectOf("a").top, distance);
    }
}

TEST(Paragraph, IndentsAndJustificationPlaceTheLines) {
    const std::string text = Repeated("word ", 30);
    LayoutView view(TitleOf({Paragraph("first " + text).Indent(72, 0, -36),
                             Paragraph(text).Indent(0, 36).Justify(Justification::kRight),
                             Paragraph("middle").Justify(Justification::kCenter)}));
    view.ShowAtWidth(300);
    const std::vector<Line> lines = view.Lines();
    // The two indents are converted apart because ToPixels drops fractions, and converting the
    // difference could come out a pixel off.
    EXPECT_EQ(lines[0].rect.left, view.ToPixels(72) - view.ToPixels(36));
    EXPECT_EQ(lines[1].rect.left, view.ToPixels(72));
    // The last line is "middle" and the one before it ends the right-aligned paragraph, so the
    // third from the end is a line that was wrapped.
    const Line& wrapped = lines[lines.size() - 3];
    EXPECT_TRUE(wrapped.text.ends_with("word")) << "the trailing space is cut";
    EXPECT_EQ(wrapped.rect.right, 300 - view.ToPixels(36));
    EXPECT_NEAR(lines.back().rect.left, 300 - lines.back().rect.right, 1);
}

// The blanks at the end of a right or centred line would take the place of text.
TEST(Paragraph, RightAndCentredLinesLeaveOutTheirTrailingSpaces) {
    const std::tuple<Paragraph, Justification, Texts> cases[] = {
        {Paragraph("word "), Justification::kRight, {"word"}},
        {Paragraph("word   "), Justification::kCenter, {"word"}},
        {Paragraph("two  \nlines "), Justification::kRight, {"two", "lines"}},
        {Paragraph("kept "), Justification::kLeft, {"kept "}},
    };
    for (auto [paragraph, justification, texts] : cases) {
        SCOPED_TRACE(texts.front());
        LayoutView view(TitleOf({paragraph.Justify(justification)}));
        ASSERT_EQ(view.ShowAtWidth(300), kOk);
        EXPECT_EQ(view.LineTexts(), texts);
        for (const std::string& text : texts) {
            // Without a space find gives npos, and substr takes the whole text.
            const RECT ink = view.RectOf(text.substr(0, text.find(' ')));
            if (justification == Justification::kRight) {
                EXPECT_EQ(ink.right, 300) << text;
            } else if (justification == Justification::kCenter) {
                EXPECT_NEAR(ink.left, 300 - ink.right, 1) << text;
            }
        }
    }
}

TEST(Paragraph, FontsAndPicturesShareABaseline) {
    TitleBuilder title;
    const FontId large = title.AddFont({.points = 24});
    const FontId raised = title.AddFont({.verticalOffset = 12});
    title.AddTopic("T").Add(
        Paragraph("a").Font(large).Text("b").Inline(Block(9, 70)).Font(raised).Text("c"));
    LayoutView view(title);
    view.Show();
    const std::vector<FrameRecord>& frames = view.Get().fcs.front().frames;
    // The picture, 70 high, puts the baseline at 70. The raised font keeps y + ascent at 70 as
    // well, so its 12 half-points go into a larger ascent and show as a higher top.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frames[i].y + frames[i].ascent, 70) << i;
    EXPECT_EQ(view.RectOf("a").top - view.RectOf("c").top, view.ToPixels(12));
}

TEST(Tabs, StopsAlignTheTextAfterThem) {
    Paragraph paragraph("\tleft\tmiddle\tri");
    paragraph.Font(kDefaultFont).Text("ght\tnext").TabInterval(144);
    paragraph.TabAt(36).TabAt(216, TabType::kCenter).TabAt(396, TabType::kRight);
    LayoutView view(TitleOf({paragraph}));
    view.Show();
    const std::vector<RECT> runs = view.RectsOf(FrameKind::kText);
    // The font command cuts "right" into "ri" and "ght", which makes five runs; the two pieces
    // must end at the right stop as one. After the last stop at 396 the interval of 144 takes
    // over, and its next multiple is 432.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].left, view.ToPixels(36));
    EXPECT_EQ(Center(runs[1]).x, view.ToPixels(216));
    EXPECT_EQ(runs[2].right, runs[3].left);
    EXPECT_EQ(runs[3].right, view.ToPixels(396));
    EXPECT_EQ(runs[4].left, view.ToPixels(432));
}

TEST(Tabs, AStopBeyondTheLimitEndsTheLineUnlessItMayNotWrap) {
    LayoutView view(TitleOf({Paragraph("a\tb").TabAt(720), Paragraph("c\td").TabAt(720).NoWrap()}));
    // At 96 dpi the stop lies at 480 pixels, far past the limit of 100. The second paragraph may
    // not wrap, so c and d share a baseline and come out as one line.
    view.ShowAtWidth(100);
    EXPECT_EQ(view.LineTexts(), (Texts{"a", "b", "cd"}));
}

TEST(Tabs, ACentredStopDoesNotPushTextPastTheLimit) {
    LayoutView view(TitleOf({Paragraph("\tsomething").TabAt(144, TabType::kCenter)}));
    // Only five pixels are left after the stop, so true centring would run over. The text slides
    // left until it ends at the limit.
    const int width = view.ToPixels(144) + 5;
    view.ShowAtWidth(width);
    EXPECT_EQ(view.RectsOf(FrameKind::kText).at(0).right, width);
}

TEST(Tabs, AnIntervalThatScalesToNothingIsOnePixel) {
    // One twip is a fifteenth of a pixel at 96 dpi and would scale to 0, which would put b right
    // against a.
    LayoutView view(TitleOf({Paragraph("a\tb").InTwips().TabInterval(1)}));
    EXPECT_EQ(view.Show(), kOk);
    EXPECT_EQ(view.RectOf("b").left, view.RectOf("a").right + 1);
}

TEST(Tabs, TextStaysAtItsStopWhenAPictureAfterItMovesToTheNextLine) {
    Paragraph paragraph("\ta");
    paragraph.Font(kDefaultFont).Text("b").Inline(Block(150, 5)).TabAt(144, TabType::kRight);
    LayoutView view(TitleOf({paragraph}));
    // At 96 dpi the stop is at pixel 96, and 150 more do not fit into 200, so the picture wraps
    // after a and b have been placed.
    view.ShowAtWidth(200);
    EXPECT_EQ(view.RectOf("a").right, view.RectOf("b").left);
    EXPECT_EQ(view.RectOf("b").right, view.ToPixels(144));
    EXPECT_EQ(view.RectsOf(FrameKind::kPicture).at(0).left, 0);
}

TEST(FloatingObjects, TextRunsBesideThemAndReturnsBelow) {
    const std::string text = Repeated("a ", 300);
    LayoutView left(TitleOf({Paragraph().FloatLeft(Block(50, 40)).Text(text)}));
    left.ShowAtWidth(200);
    EXPECT_EQ(left.RectsOf(FrameKind::kPicture).at(0), (RECT{0, 0, 50, 40}));
    // A line whose top is exactly 40 still counts as beside the picture.
    for (const Line& line : left.Lines()) EXPECT_EQ(line.rect.left, line.rect.top <= 40 ? 50 : 0);

    LayoutView right(TitleOf({Paragraph().FloatRight(Block(50, 40)).Text(text)}));
    right.ShowAtWidth(200);
    EXPECT_EQ(right.RectsOf(FrameKind::kPicture).at(0), (RECT{150, 0, 200, 40}));
    for (const Line& line : right.Lines()) {
        EXPECT_LE(line.rect.right, line.rect.top <= 40 ? 140 : 200);
    }
    EXPECT_GT(right.Lines().at(6).rect.right, 150);
}

TEST(FloatingObjects, OneWithoutRoomOnTheRightGoesLeftAndPushesWideWordsBelowIt) {
    // A picture of 91 pixels leaves 9 in a display of 100, too few for the word.
    LayoutView view(TitleOf({Paragraph().FloatRight(Block(91, 40)).Text("word")}));
    view.ShowAtWidth(100);
    EXPECT_EQ(view.RectsOf(FrameKind::kPicture).at(0), (RECT{0, 0, 91, 40}));
    EXPECT_GE(view.RectOf("word").top, 40);
}

TEST(FloatingObjects, ThoseStillWaitingAtTheParagraphsEndAreStacked) {
    LayoutView view(TitleOf({Paragraph("a").FloatLeft(Block(20, 30)).FloatRight(Block(20, 30))}));
    view.ShowAtWidth(100);
    // The pictures start below the line with a. They are stacked one under the other, though 20 +
    // 20 pixels would fit side by side in 100.
    const int top = view.LineHeight();
    EXPECT_EQ(view.RectsOf(FrameKind::kPicture),
              (std::vector<RECT>{{0, top, 20, top + 30}, {80, top + 30, 100, top + 60}}));
}

TEST(Hotspots, TheirFramesShareASerialAndPointAtTheCommand) {
    Paragraph paragraph("go ");
    paragraph.BeginHotspot(HotspotCommand::kJump, 7).Text("far away").Inline(Block(5, 5));
    LayoutView view(TitleOf({paragraph.EndHotspot().Text(" now")}));
    // The break falls after "far ", so the hotspot consists of "far ", "away" and the picture:
    // three frames, each with serial 1.
    view.ShowAtWidth(view.WidthOf("go far "));
    const LayoutFcRecord& fc = view.Get().fcs.front();
    std::vector<int32_t> serials;
    for (const FrameRecord& frame : fc.frames) {
        if (!frame.isHotspot) continue;
        serials.push_back(frame.hotspotSerial);
        // hotspotCommand counts backwards from textOffset, so the difference is an index into the
        // record's bytes.
        EXPECT_EQ(fc.record->bytes.at(fc.record->textOffset - frame.hotspotCommand), 0xE3);
    }
    EXPECT_EQ(serials, (std::vector<int32_t>{1, 1, 1}));
}

TEST(CopyLayout, HasMarksInPlaceOfMeasuredLines) {
    const Paragraph cell = Paragraph(Repeated("word ", 50) + "\t\n").NonBreakingSpace();
    LayoutView view(TitleOf({Table::Absolute({{72}, {72}}).Cell(0, cell).Cell(1, Block(5, 5))}));
    view.Show();
    Viewer& viewer = view.Get();
    Status error = kOk;
    const AcquiredDc dc(viewer, error);
    // LayoutFc takes over the record it is given, so it gets a copy and the viewer's layout keeps
    // its own.
    auto record = std::make_unique<FcRecord>(*viewer.fcs.front().record);
    std::vector<int> kinds;
    for (const FrameRecord& frame :
         LayoutFc(viewer, std::move(record), 0, PoolEnd::kTail, LayoutPurpose::kCopying)->frames) {
        kinds.push_back(static_cast<int>(frame.kind));
    }
    // No kind occurs twice, although fifty words in so narrow a cell would fill many measured
    // lines.
    EXPECT_EQ(kinds, (std::vector{1, 100, 53, 105, 52, 106, 55, 101, 51, 102, 103, 3, 104}));
}

TEST(CharMap, NormalisesTheTextOfEveryCell) {
    LayoutView view(TitleOf({Table::Absolute({{72}, {72}}).Row({"CAF\xC9", "Au\tLait"})}));
    view.Show();
    FcRecord record = *view.Get().fcs.front().record;
    CharMapFc(view.Get(), record);
    std::string text(AsText(record.Text()));
    // NUL characters are left out of the comparison. What remains is lower case without accents,
    // "CAF\xC9" having become "cafe", and the two cells run together.
    std::erase(text, '\0');
    EXPECT_EQ(text, "cafeaulait");
    EXPECT_TRUE(record.mapped);
}
