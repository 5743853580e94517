/*
 * Checks how a polygon becomes the left and right boundaries that hold text, and how a viewer lays
 * out lines between them. Two tests work on the shape by itself, and two pass a polygon to a
 * viewer.
 */
#include "viewer/layout/layout_view.h"
#include "viewer/tidewell/viewer_settings.h"

using namespace titlebuilder;

namespace {

using Points = std::vector<std::pair<int, int>>;

Points PointsOf(const std::vector<POINT>& chain) {
    Points points;
    for (const POINT point : chain) points.emplace_back(point.x, point.y);
    return points;
}

}  // namespace

TEST(WrapShape, SplitsIntoItsBoundariesWhicheverWayItIsListed) {
    std::vector<POINT> points{{0, 0}, {50, 0}, {100, 0}, {100, 80}, {20, 80}};
    for (int turn = 0; turn < 2; ++turn, std::ranges::reverse(points)) {
        const WrapShape shape = MakeWrapShape({}, points);
        EXPECT_EQ(PointsOf(shape.left), (Points{{0, 0}, {20, 80}}));
        EXPECT_EQ(PointsOf(shape.right), (Points{{0, 0}, {100, 0}, {100, 80}, {20, 80}}));
        // Rows 20 to 40 are asked for, and the left side runs from x 0 at the top to 20 at row 80,
        // so its innermost x is 20 * 40 / 80 = 10.
        EXPECT_EQ(WrapShapeEdge(shape, Side::kLeft, 20, 21), 10);
        EXPECT_EQ(WrapShapeEdge(shape, Side::kRight, 0, 1), 100);
        // 70 + 11 goes past the bottom at 80, so there is no edge to give.
        EXPECT_EQ(WrapShapeEdge(shape, Side::kRight, 70, 11), std::nullopt);
    }
}

TEST(WrapShape, ABoundaryThatTurnsUpwardsIsCutBack) {
    const std::vector<POINT> points{{0, 0}, {100, 0}, {200, 100}, {80, 40}, {80, 120}, {0, 120}};
    // The edge falls from (100, 0) towards (200, 100) and then climbs back to row 40; it is cut
    // where it first passes that row, at x 140.
    EXPECT_EQ(PointsOf(MakeWrapShape({}, points).right),
              (Points{{0, 0}, {100, 0}, {140, 40}, {80, 40}, {80, 120}, {0, 120}}));
}

TEST(WrapShape, KeepsTextAndTallItemsInsideAndEndsTheText) {
    TitleBuilder title;
    const FontId large = title.AddFont({.points = 20});
    Paragraph paragraph;
    for (int i = 0; i < 30; ++i) {
        paragraph.Text("a b c d e f ")
            .Font(large)
            .Text("G ")
            .Font(kDefaultFont)
            .Inline(Block(8, 40));
    }
    title.AddTopic("T").Add("first").Add(paragraph).Add("last");
    LayoutView view(title);
    const WrapPolygon funnel{{0, 20, 400, 220}, {{0, 20}, {400, 20}, {300, 220}, {100, 220}}};
    Status error = kOk;
    ASSERT_TRUE(ViewerSetWrapShape(view.Get(), &funnel, error));
    EXPECT_EQ(view.Show(), kOk);

    EXPECT_EQ(view.Get().display.bottom, 220);
    EXPECT_EQ(view.RectOf("first").top, 20);
    EXPECT_GE(view.Lines().size(), 4u);
    EXPECT_NE(view.LineTexts().back(), "last");
    for (const FrameKind kind : {FrameKind::kText, FrameKind::kPicture}) {
        for (const RECT& rect : view.RectsOf(kind)) {
            if (rect.bottom > 220) continue;  // the line in which the shape ends
            // The funnel narrows by one pixel on either side for every two rows: a line ending at
            // 120 must keep 50 pixels clear, less one for rounding.
            const int inset = (rect.bottom - 20) / 2 - 1;
            EXPECT_GE(rect.left, inset) << rect.top;
            EXPECT_LE(rect.right, 400 - inset) << rect.top;
        }
    }
}

TEST(WrapShape, TooFewPointsLeaveTheViewerWithoutOne) {
    LayoutView view(TitleOf({}));
    WrapPolygon polygon{{}, {{0, 0}, {9, 0}, {0, 9}}};
    Status error = kOk;
    EXPECT_TRUE(ViewerSetWrapShape(view.Get(), &polygon, error));
    polygon.points.pop_back();
    EXPECT_FALSE(ViewerSetWrapShape(view.Get(), &polygon, error));
    EXPECT_EQ(error, kErrBadWrapShape);
    // The refused polygon also takes away the one set before it.
    EXPECT_FALSE(view.Get().wrapShape);
}
