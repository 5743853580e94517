/*
 * Checks how CSubTextLayout wraps, limits, cuts and splits text. Each text goes into a rectangle
 * sized in whole characters, and the outcome is compared either as a size or as a picture. The
 * expected picture is built by putting out the same characters one by one at their computed cells.
 * Both canvases go through Prepare, so they share font and background mode.
 */
#include "skin/drawing/text_layout.h"

#include <gtest/gtest.h>

#include "skin/core/props.h"
#include "skin/picture.h"

namespace {

// With a font of fixed pitch, widths are counts of characters.
class TextLayout : public testing::Test {
protected:
    static winkit::Font FixedFont() {
        // Without antialiasing a pixel has either the text colour or the background, so pictures
        // can be compared exactly.
        LOGFONT font{.lfHeight = -14, .lfQuality = NONANTIALIASED_QUALITY};
        lstrcpy(font.lfFaceName, "Courier New");
        return winkit::Font(font);
    }

    // A rectangle with room for `columns` characters between its margins.
    RECT Room(int columns) const { return {0, 0, columns * cell.cx + 2 * margin, 0}; }

    Picture Drawn(const char* text, int columns, int lineLimit, bool breaks = true) const {
        const Canvas canvas(200, 80);
        Prepare(canvas.Dc());
        CSubTextLayout::Layout(lineLimit, canvas.Dc(), text, Room(columns),
                               {.draw = true, .lineFeedBreaks = breaks});
        return canvas.Shown();
    }

    Picture Lines(const Rows& lines) const {
        const Canvas canvas(200, 80);
        Prepare(canvas.Dc());
        for (size_t row = 0; row < lines.size(); ++row) {
            for (size_t column = 0; column < lines[row].size(); ++column) {
                TextOut(canvas.Dc(), margin + column * cell.cx, row * cell.cy, &lines[row][column],
                        1);
            }
        }
        // Two blank pictures would be equal too, so the expected one must show some text.
        EXPECT_GT(canvas.Shown().Count(kSubBlack), 0);
        return canvas.Shown();
    }

    HDC Prepare(HDC dc) const {
        SelectObject(dc, font.Handle());
        SetBkMode(dc, TRANSPARENT);
        return dc;
    }

    // The order of these members matters: each of the later ones is computed from those above it.
    const winkit::Font font = FixedFont();
    const Canvas measuring{1, 1};
    const HDC dc = Prepare(measuring.Dc());
    const SIZE cell = CSubTextLayout::MeasureWord(dc, "n");
    const LONG margin = cell.cx / 2;
};

TEST_F(TextLayout, MeasuresWrappedText) {
    struct Case {
        const char* text;
        bool breaks;
        int lineLimit, columns, lines;
    };
    // A text that wraps reports the full width of the room: "one two three" needs 13 columns, gets
    // 10, and takes two lines. Without line feed breaks, "a\nb" is one line of 3 columns, the line
    // feed taking one.
    for (const Case& c : {Case{"one two", true, 9, 7, 1},
                          {"one two xx", true, 9, 10, 1},
                          {"one two three", true, 9, 10, 2},
                          {"unbreakableword", true, 9, 10, 1},
                          {"aaaaaaa bbbbbbb ccccccc", true, 2, 10, 2},
                          {"a\nb", false, 9, 3, 1},
                          {"aaaaaa\nb\ncccc", true, 9, 10, 3}}) {
        const SIZE size =
            CSubTextLayout::Layout(c.lineLimit, dc, c.text, Room(10), {.lineFeedBreaks = c.breaks});
        EXPECT_EQ(Text(size), Text(SIZE{Room(c.columns).right, c.lines * cell.cy})) << c.text;
    }
    EXPECT_EQ(Text(CSubTextLayout::Layout(9, dc, "", Room(10), {})), "0x0");
    EXPECT_EQ(Text(CSubTextLayout::Layout(9, nullptr, "a", Room(10), {})), "0x0");
    EXPECT_EQ(CSubTextLayout::Layout(9, dc, "a", Room(10), {.topMargin = true}).cy,
              cell.cy + 2 * margin);
}

TEST_F(TextLayout, AFinalLineFeedOpensAnEmptyLine) {
    EXPECT_EQ(CSubTextLayout::Layout(9, dc, "a\n", Room(10), {.lineFeedBreaks = true}).cy,
              2 * cell.cy);
    EXPECT_TRUE(Drawn("a\n", 10, 9) == Lines({"a"}));
}

TEST_F(TextLayout, DrawsWordsOnTheirLines) {
    EXPECT_TRUE(Drawn("one  two three\nx", 10, 9) == Lines({"one  two", "three", "x"}));
    EXPECT_TRUE(Drawn("one\ntwo", 10, 9, false) == Lines({"one two"}));
}

TEST_F(TextLayout, EndsACutTextInAnEllipsis) {
    // The dots replace the end of what fits, its trailing space included: "second " has 7 columns
    // and becomes "seco...", "longer an " has 10 and becomes "longer ...".
    EXPECT_TRUE(Drawn("first second third more", 10, 2) == Lines({"first", "seco..."}));
    EXPECT_TRUE(Drawn("longer an ending", 10, 1) == Lines({"longer ..."}));
    EXPECT_TRUE(Drawn("first second", 10, 2) == Lines({"first", "second"}));
}

TEST_F(TextLayout, LosesNoWordToATab) {
    EXPECT_TRUE(Drawn("a\tb\t\tc last", 20, 9) == Lines({"a b  c last"}));

    CSubTextLayout cutter;
    const std::string text = "a\tb c\nd";
    // The cutter keeps its place between calls, so the order counts. A space or line feed stays
    // with the word before it, while a tab is a word of its own.
    for (const char* word : {"a", "\t", "b ", "c\n", "d", ""}) {
        EXPECT_EQ(cutter.NextWord(text), word);
    }
    EXPECT_EQ(cutter.NextWord("other text"), "other ");
}

}  // namespace
