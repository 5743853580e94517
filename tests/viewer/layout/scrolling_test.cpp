/*
 * Checks how far the viewer scrolls, where its thumb goes and where it stops. The fixture shows a
 * title and wraps the two scroll calls: their return value lands in thumb, the cut heights and the
 * status in the members beside it, and the movement goes back to the test. Those members hold what
 * the latest call left there, and a view must have been made before the helpers are used.
 */
#include <set>

#include "viewer/frame/scroll_estimate.h"
#include "viewer/layout/layout_view.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_scrolling.h"
#include "viewer/tidewell/viewer_settings.h"

using namespace titlebuilder;

namespace {

class Scrolling : public testing::Test {
protected:
    // Replaces the viewer of an earlier Show, so references from viewer() must not be kept across
    // calls.
    void Show(const TitleBuilder& title, SIZE client = {400, 300}) {
        ASSERT_EQ(view.emplace(title, client).Show(), kOk);
    }

    Viewer& viewer() { return view->Get(); }

    // Returns the distance moved.
    int Scroll(int code, int position = 0) {
        // The content moves against the view, so scrolling down by a line gives -16 and back up
        // gives 16.
        POINT moved{};
        thumb = ViewerScrollVertical(viewer(), moved, &topCut, &bottomCut, code, position, error);
        return moved.y;
    }

    int ScrollSideways(int code, int position = 0) {
        POINT moved{};
        thumb = ViewerScrollHorizontal(viewer(), moved, code, position, error);
        return moved.x;
    }

    int TopLine() { return std::stoi(view->LineTexts().front().substr(std::size("Line"))); }

    std::optional<LayoutView> view;
    int thumb = 0;
    int topCut = 0;
    int bottomCut = 0;
    Status error = kOk;
};

}  // namespace

TEST_F(Scrolling, LinesAndPagesMoveTheirDistances) {
    for (const auto& [height, page] : {std::pair{300, 280}, {30, 24}}) {
        Show(NumberedLines(100), {400, height});
        EXPECT_EQ(Scroll(SB_LINEDOWN), -16);
        EXPECT_EQ(Scroll(SB_PAGEDOWN), -page);
        EXPECT_GE(thumb, 2);
        EXPECT_EQ(Scroll(SB_PAGEUP), page);
        // Down 16 and a page, then up a page, leaves 16 pixels above the display, which is all
        // that this second page can move.
        EXPECT_EQ(Scroll(SB_PAGEUP), 16) << "cut short at the top";
        EXPECT_EQ(std::pair(thumb, error), std::pair(0, kOk));
    }
    Scroll(SB_THUMBTRACK);
    EXPECT_EQ(std::pair(thumb, error), std::pair(kNoThumb, kErrBadArgument));
}

TEST_F(Scrolling, TheTopicsEndStopsAtTheDisplaysBottom) {
    Show(NumberedLines(40));
    int moved = 0;
    do moved += Scroll(SB_PAGEDOWN);
    while (error == kOk);
    EXPECT_EQ(moved, 300 - 40 * view->LineHeight());
    EXPECT_EQ(std::pair(thumb, error), std::pair(kMaxThumb, kErrNothingMoved));
    EXPECT_EQ(view->RectOf("Line 39").bottom, 300);

    ViewerJumpToAddress(viewer(), view->Title().Place(0).body[38].record, Region::kScrolling, 0,
                        error);
    ViewerLayoutTopic(viewer(), nullptr, error);
    EXPECT_EQ(view->RectOf("Line 39").bottom, 300);
    EXPECT_LE(view->Lines().front().rect.top, 0);
}

TEST_F(Scrolling, ATopicThatFitsDoesNotScroll) {
    Show(NumberedLines(3));
    EXPECT_TRUE(viewer().atTop && viewer().atEnd);
    EXPECT_EQ(ViewerGetScrollRange(viewer()).cy, 0);
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(std::pair(thumb, error), std::pair(kNoThumb, kErrNothingMoved));
    EXPECT_TRUE(ViewerScrollToAddress(viewer(), 12345, error));
    EXPECT_EQ(error, kOk);
}

TEST_F(Scrolling, TheThumbIsProportionalAndOnlyTheDisplayIsLaidOut) {
    for (const int lines : {80, 3500}) {
        Show(NumberedLines(lines));
        const int shown = 300 / view->LineHeight();
        EXPECT_NEAR(ViewerGetScrollExtent(viewer()).cy, lines * view->LineHeight(), lines * 2);
        for (const int percent : {50, 95, 10, 100, 0}) {
            const int asked = kMaxThumb * percent / 100;
            Scroll(SB_THUMBPOSITION, asked);
            // The thumb divides the lines that can pass the top: 80 lines with 15 in view give 65
            // * 50 / 100 = 32 at half way. The slack grows with the topic, to 3 lines for 80 and
            // 72 for 3500.
            EXPECT_NEAR(TopLine(), (lines - shown) * percent / 100, 2 + lines / 50) << percent;
            EXPECT_NEAR(thumb, asked, kMaxThumb / 50) << percent;
            EXPECT_LE(std::ssize(viewer().fcs), shown + 3);
        }
    }
}

TEST_F(Scrolling, TheThumbReachesTheEndOfAHeadingWithoutLeavingIt) {
    TitleBuilder title;
    Topic& topic = title.AddTopic("T").Add("body");
    for (int i = 0; i < 50; ++i) topic.Heading("Line " + std::to_string(i));
    view.emplace(title).Show(0, Region::kNonScrolling);
    Scroll(SB_BOTTOM);
    EXPECT_EQ(view->LineTexts().back(), "Line 49");
}

TEST_F(Scrolling, LayingOutAgainDoesNotMoveTheView) {
    Show(TitleOf({Paragraph(Repeated("many words ", 300)), Paragraph(Repeated("more ", 300))}));
    for (int i = 0; i < 5; ++i) {
        Scroll(SB_LINEDOWN);
        const int top = viewer().fcs.front().y;
        ViewerLayoutTopic(viewer(), nullptr, error);
        EXPECT_EQ(viewer().fcs.front().y, top);
    }
}

TEST_F(Scrolling, WithLineClippingNoPageSkipsALine) {
    constexpr int kLines = 40;
    TitleBuilder title({.defaultFont = {.points = 40}});
    Topic& topic = title.AddTopic("T");
    for (int i = 0; i < kLines; ++i) topic.Add(std::to_string(i));
    view.emplace(title);
    ViewerSetLineClipping(viewer(), true);
    const RECT display{0, 25, 400, 255};
    view->Show(0, Region::kScrolling, &display);

    for (const int code : {SB_PAGEDOWN, SB_PAGEUP}) {
        std::set<std::string> seenWhole;
        do {
            // Lines are gathered before the scroll, so the last position counts too, and the pages
            // up start from the end that the pages down reached.
            for (const Line& line : view->Lines()) {
                if (line.rect.top >= 25 && line.rect.bottom <= 255) seenWhole.insert(line.text);
            }
        } while (Scroll(code) != 0);
        EXPECT_EQ(std::ssize(seenWhole), kLines) << code;
    }
}

TEST_F(Scrolling, LineClippingHidesCutLinesAndTellsWhereLinesChange) {
    TitleBuilder title({.defaultFont = {.points = 40}});
    title.AddTopic("T").Add(Repeated("HH\n", 20));
    Show(title);
    ViewerSetLineClipping(viewer(), true);
    const int line = view->LineHeight();
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(topCut, line - 16);
    EXPECT_EQ(bottomCut, 300 % line + 16);
    const Pixels pixels = view->Repaint();
    const RECT inked =
        pixels.Difference({pixels.width, std::vector(pixels.colors.size(), COLORREF{0xFFFFFF})});
    EXPECT_GE(inked.top, topCut);
    EXPECT_LE(inked.bottom, 300 - (300 + 16) % line);
}

TEST_F(Scrolling, SidewaysMovesWhatIsDrawnWithinTheWidestRecord) {
    Show(TitleOf({Paragraph("start " + Repeated("wide ", 60) + "end").NoWrap()}), {200, 100});
    const int overflow = ViewerGetContentSize(viewer()).cx - 200;
    EXPECT_EQ(ViewerGetScrollRange(viewer()).cx, kMaxThumb);
    EXPECT_EQ(ScrollSideways(SB_LINERIGHT), -16);
    EXPECT_EQ(ScrollSideways(SB_PAGERIGHT), -184);
    EXPECT_EQ(view->RectOf("start").left, -200);
    EXPECT_EQ(thumb, 200 * kMaxThumb / overflow);
    ScrollSideways(SB_RIGHT);
    EXPECT_EQ(view->RectOf("end").right, 200);
    EXPECT_EQ(ScrollSideways(SB_LINERIGHT), 0);
    EXPECT_EQ(std::pair(thumb, error), std::pair(kMaxThumb, kErrNothingMoved));
}

TEST(MulDivScaled, GivesUpPrecisionOnlyWhereThirtyTwoBitsRunOut) {
    EXPECT_EQ(MulDivScaled(300, 200, 1), 60'000);
    // The product needs more than 32 bits; the quotient of 16383.5 is cut down to 0x3FFF.
    EXPECT_EQ(MulDivScaled(0x7FFF, 1'000'000, 2'000'000), 0x3FFF);
    // A zero divisor gives 1 or -1, opposite in sign to the product.
    EXPECT_EQ(MulDivScaled(3, 4, 0), -1);
    EXPECT_EQ(MulDivScaled(-3, 4, 0), 1);
}
