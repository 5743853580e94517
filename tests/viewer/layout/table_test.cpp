/*
 * Checks how tables place their columns and cells, how a stored table is read, and how much room
 * borders take. Apart from direct calls to PlaceColumns and ReadTable, the tests show a title and
 * compare the rectangles and pixels that come out.
 */
#include "viewer/frame/table_layout.h"
#include "viewer/layout/layout_view.h"

using namespace titlebuilder;

TEST(Table, ColumnsStackTheirCellsIndependently) {
    const Table table = Table::Absolute({{144, 18}, {144, 36}}).Row({"a\nb", "c"}).Row({"d", "e"});
    LayoutView view(TitleOf({table, Paragraph("after")}));
    view.Show();
    const int line = view.LineHeight();
    EXPECT_EQ(view.RectOf("d").left, view.ToPixels(18));
    // d stands under the two lines of a and b, while e follows the single line of c. The taller
    // column, 2 + 1 lines, decides where the paragraph after the table starts.
    EXPECT_EQ(view.RectOf("d").top, 2 * line);
    EXPECT_EQ(view.RectOf("c").left, view.ToPixels(18 + 144 + 36));
    EXPECT_EQ(view.RectOf("e").top, line);
    EXPECT_EQ(view.RectOf("after").top, 3 * line);
}

TEST(Table, RelativeColumnsShareTheWidthAtEveryZoomAndResolution) {
    PackedTable halves;
    // The widths are shares of 32767, so 16384 and 16383 give halves of the 600 pixels, whatever
    // the resolution and zoom.
    halves.columns = {{16384, 0}, {16383, 0}};
    for (const auto& [dpi, zoom] : {std::pair{96, 100}, {96, 200}, {300, 100}, {600, 500}}) {
        const std::vector<TableColumn> columns = PlaceColumns(halves, dpi, zoom, 600);
        EXPECT_NEAR(columns[0].width, 300, 1) << dpi << " dpi at " << zoom;
        EXPECT_NEAR(columns[1].x + columns[1].width, 600, 2) << dpi << " dpi at " << zoom;
    }
}

TEST(Table, ARelativeOneOverflowsToItsMinimumWidth) {
    LayoutView view(TitleOf({Table::Relative({{32767}}, 2880, Units::kTwips).Row({"a"})}));
    view.ShowAtWidth(100);
    // 2880 twips are 144 points, and ToPixels counts half points, hence 288.
    EXPECT_EQ(view.Get().fcs.front().width, view.ToPixels(288));
    EXPECT_TRUE(view.Get().canScrollHorizontally);
}

TEST(Table, ReadsItsStoredForm) {
    const Bytes stored{2,    0x02, 0xA0, 0x05,              // two columns in twips, at least 1440
                       0x00, 0x40, 0,    0,                 // 16384 wide
                       0x00, 0x20, 0x10, 0,                 // 8192 wide, after a space of 16
                       1,    0,    3,    0x04, 0x80, 7, 8,  // in column 1, a picture of two bytes
                       0xFF, 0xFF};
    const std::optional<PackedTable> table = ReadTable(ByteSpan(stored));
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->inTwips && !table->absolute);
    EXPECT_EQ(table->minimumWidth, 1440);
    EXPECT_EQ(table->columns.at(1).width, 8192);
    EXPECT_EQ(table->columns.at(1).spaceBefore, 16);
    ASSERT_EQ(table->cells.size(), 1u);
    EXPECT_EQ(table->cells[0].column, 1);
    EXPECT_EQ(AsText(table->cells[0].object.data), "\7\10");
    // Losing one byte cuts the closing 0xFF pair in two, and a table without its end is refused.
    EXPECT_FALSE(ReadTable(ByteSpan(stored).first(stored.size() - 1)));
}

TEST(Border, TakesItsRoomAndDrawsItsLines) {
    struct Case {
        uint16_t sides;
        int style;
        int room;
        std::vector<int> rowsFromTop;
        std::vector<int> rowsFromBottom;
    };
    for (const Case& each :
         {Case{kBorderBox, 0, 5, {1}, {3}}, Case{kBorderBox, 2, 7, {1, 3}, {7, 5}},
          Case{kBorderBox, 3, 6, {1}, {4, 3}}, Case{kBorderTop, 2, 7, {1, 3}, {}},
          Case{kBorderBox, 5, 5, {}, {}}}) {
        SCOPED_TRACE(each.style);
        LayoutView view(TitleOf({Paragraph("a").Border(each.sides, BorderStyle(each.style))}));
        view.Show();
        // A box takes the room on the left and below as well; a top border just moves the text
        // down.
        const int below = each.sides == kBorderBox ? each.room : 0;
        const int bottom = each.room + view.LineHeight() + below;
        EXPECT_EQ(view.RectOf("a").top, each.room);
        EXPECT_EQ(view.RectOf("a").left, below);
        EXPECT_EQ(view.RectsOf(FrameKind::kBorder).at(0), (RECT{0, 0, 400, bottom}));

        // Rows are listed from top to bottom, as the scan finds them. Style 2 takes 7 pixels at
        // either end: with text 20 high the bottom is 34, and rows 1, 3, 27 and 29 are black.
        std::vector<int> expected = each.rowsFromTop;
        for (const int row : each.rowsFromBottom) expected.push_back(bottom - row);
        std::vector<int> drawn;
        const Pixels pixels = view.Shown();
        for (int y = 0; y <= bottom; ++y) {
            if (pixels.At({200, y}) == RGB(0, 0, 0)) drawn.push_back(y);
        }
        EXPECT_EQ(drawn, expected);
    }
}
