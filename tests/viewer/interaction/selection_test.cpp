/*
 * Drives a viewer window through its selection and caret calls and compares the answers with the
 * selected text, with caret rectangles and with the pixels on the display. The helpers at the top
 * wrap the viewer's calls. SelectedText rebuilds the selection from the laid-out frames, so a test
 * can name its expectation as a string. The title is built first, then the view is made and shown,
 * because selecting or moving the caret before that ends in kErrNoLayout. Two helper classes go
 * further: one fixes a narrow wrapped topic for caret steps, the other runs one text in different
 * justifications and compares the answers.
 */
#include "viewer/tidewell/selection.h"

#include <gtest/gtest.h>

#include <random>

#include "support/probe_window.h"
#include "support/viewer_window.h"
#include "titlebuilder/picture.h"
#include "viewer/tidewell/hotspots.h"
#include "viewer/winlayer/device_context.h"
#include "viewer/winlayer/font_layer.h"

namespace {

using namespace titlebuilder;
using enum SelectKind;
using enum SelectPhase;

// Returns the status that the call wrote. It starts at -1, so a call that leaves the status alone
// does not pass for one that set kOk. With the default phase a new selection starts; kExtend keeps
// the anchor of the one before.
Status Select(ViewerWindow& view, SelectKind kind, POINT point, SelectPhase phase = kStart) {
    Status error = -1;
    ViewerSelectByMouse(view.Get(), kind, point.x, point.y, phase, error);
    return error;
}

// Without extend the step moves a bare caret; with it the anchor stays and the selection grows or
// shrinks to the caret.
Status Move(ViewerWindow& view, CaretStep step, bool extend = false) {
    Status error = -1;
    ViewerMoveCaret(view.Get(), step, extend, error);
    return error;
}

void Clear(ViewerWindow& view) {
    Status error = -1;
    EXPECT_TRUE(ViewerClearSelection(view.Get(), error));
}

// One pixel inside the left edge, so that the click falls on the left half of the first character
// and the caret lands before it, not after it.
POINT LeftOf(const RECT& rect) { return {rect.left + 1, Center(rect).y}; }

RECT CaretOf(ViewerWindow& view) {
    RECT caret{};
    RECT anchor{};
    ViewerGetCaretRect(view.Get(), caret, anchor);
    return caret;
}

// The selected characters of the laid-out text, by the range that a front end is told.
std::string SelectedText(ViewerWindow& view) {
    // After a backward drag the caret lies before the anchor, so the two are sorted before a range
    // is made of them. Nothing is added between frames or records: a selection across two
    // paragraphs reads "two threefour".
    TopicPosition anchor;
    TopicPosition caret;
    ViewerGetSelection(view.Get(), anchor.fc, anchor.offset, caret.fc, caret.offset);
    const TopicRange range{std::min(anchor, caret), std::max(anchor, caret)};
    std::string text;
    for (const LayoutFcRecord& fc : view.Get().fcs) {
        for (const FrameRecord& frame : fc.frames) {
            for (int i = 0; i < frame.text.count; ++i) {
                if (range.Contains({fc.Address(), frame.startPosition + i}))
                    text += fc.TextOf(frame)[i];
            }
        }
    }
    return text;
}

// Clicks near both edges of a piece of text and expects the same unit from either. The cases fix
// the boundaries: a word runs on through an apostrophe, the point in "v1.5", a change of font and
// an optional hyphen, but stops at a tab. A sentence runs on past "e.g." before a small letter and
// past "3." before a digit, yet ends at the colon before "Last". A \r ends a paragraph.
TEST(Selection, TakesTheWordSentenceOrParagraphAtThePointer) {
    TitleBuilder title;
    const FontId bold = title.AddFont({.bold = true});
    title.AddTopic("Units")
        .Add(Paragraph("First (boXed) isn't v1.5, so. Next e.g. goes 3. 4 on: Last")
                 .Text("\rhalf")
                 .Font(bold)
                 .Text("Bold hy")
                 .OptionalHyphen()
                 .Text("phen\tQ\rend"))
        .Add(Paragraph("Framed").Border());
    ViewerWindow view(title, {500, 200});
    view.Show();

    const std::tuple<SelectKind, const char*, const char*> cases[] = {
        {kWord, "F", "First"},
        {kWord, "X", "boXed"},
        {kWord, "(", ""},
        {kWord, " ", ""},
        {kWord, "'", "isn't"},
        {kWord, "5", "v1.5"},
        {kWord, "B", "halfBold"},
        {kWord, "phen", "hyphen"},
        {kWord, "Q", "Q"},
        {kSentence, "X", "First (boXed) isn't v1.5, so."},
        {kSentence, "goes", "Next e.g. goes 3. 4 on:"},
        {kParagraph, "B", "halfBold hyphenQ"},
        {kParagraph, "end", "end"},
        {kParagraph, "Framed", "Framed"}};
    for (const auto& [kind, at, selected] : cases) {
        const RECT rect = view.RectOf(at);
        for (const LONG x : {rect.left + 1, rect.right - 1}) {
            EXPECT_EQ(Select(view, kind, {x, Center(rect).y}), kOk);
            EXPECT_EQ(SelectedText(view), selected) << at << " at " << x;
            // An empty text in the table also means that no selection may be reported, so an empty
            // range does not count as one.
            EXPECT_EQ(ViewerHasSelection(view.Get()), *selected != '\0');
        }
    }
}

// All the drags extend one selection that began as the word "two". Each result still holds that
// whole word, whichever side of it the pointer is on.
TEST(Selection, DragsInBothDirectionsAndKeepsAWordAsItsAnchor) {
    TitleBuilder title;
    title.AddTopic("Drag").Add("one two three").Add(Paragraph("four\nfive").Border());
    ViewerWindow view(title);
    view.Show();
    const Pixels plain = view.Shown();

    Select(view, kWord, Center(view.RectOf("two")));
    // The difference is the rectangle around the changed pixels, so this shows both that the word
    // is marked to its edges and that nothing outside it was touched.
    EXPECT_EQ(view.Shown().Difference(plain), view.RectOf("two"));
    // The points are taken in turn without a new start. A point right of "four" takes the line to
    // its end, one below the text goes to the end of the topic, and one above and left of the
    // display goes back to its start.
    const std::pair<POINT, const char*> drags[] = {
        {LeftOf(view.RectOf("ne")), "ne two"},
        {LeftOf(view.RectOf("ree")), "two th"},
        {{300, Center(view.RectOf("four")).y}, "two threefour"},
        {{5, 290}, "two threefourfive"},
        {{-50, -50}, "one two"}};
    for (const auto& [point, selected] : drags) {
        Select(view, kPoint, point, kExtend);
        EXPECT_EQ(SelectedText(view), selected);
    }

    // The last drag left "one two" selected, so a point on "two" is inside the selection and one
    // on "three" is outside. This loop depends on that state.
    for (const auto& [word, selected] : {std::pair{"two", true}, {"three", false}}) {
        const POINT at = Center(view.RectOf(word));
        PointInfo point;
        Status error = kOk;
        ViewerInfoAtPoint(view.Get(), at.x, at.y, &point, nullptr, error);
        EXPECT_EQ((point.flags & kPointInSelection) != 0, selected);
    }
}

// Puts together the layouts in which neighbouring text differs in height or place: two fonts and a
// tab in a bordered paragraph, lines beside a floated picture, table cells and centred lines.
TitleBuilder VariedTopic() {
    TitleBuilder title;
    const FontId large = title.AddFont({.points = 18, .italic = true});
    const std::string_view words = "Words that wrap. They run on over a few lines of the display. ";
    title.AddTopic("Varied")
        .Add(Paragraph(words).Font(large).Text("Tall\t").Font(kDefaultFont).Text(words).Border())
        .Add(Paragraph()
                 .FloatLeft(InlinePicture({SolidDib(30, 30, 0xFF)}))
                 .Text(words)
                 .Spacing(9, 9, -16))
        .Add(Table::Absolute({{150}, {150, 10}}).Row({words, "short"}))
        .Add(Paragraph(words).Justify(Justification::kCenter));
    return title;
}

// Makes random selections and checks after each round that the display, as the selection calls
// left it, equals a full repaint. Clearing must then bring back the exact pixels from before the
// first selection.
TEST(Selection, MarkIsAlwaysWhatAFreshPaintShowsAndLeavesNoTrace) {
    ViewerWindow view(VariedTopic(), {260, 300});
    view.Show();
    const Pixels plain = view.Shown();
    // The fixed seed gives the same sequence in every run, so a failing round can be repeated.
    // Adding or removing a call of below changes all the later rounds.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

    for (const bool colored : {false, true}) {
        ViewerSetSelectionColors(view.Get(), colored, RGB(255, 255, 0), RGB(0, 0, 128));
        for (int round = 0; round < 20; ++round) {
            for (int step = 0; step < 4; ++step) {
                // For a display of 260 by 300, x runs from -10 to 269 and y from -10 to 309, so
                // some points fall up to ten pixels outside each edge.
                const POINT point{below(280) - 10, below(320) - 10};
                // The kinds run from 1 to 4 and the caret steps from 2 to 7. The first step of a
                // round starts a selection and the other three extend it. The statuses are
                // ignored, since a random caret step may well be refused.
                Select(view, SelectKind(1 + below(4)), point, step == 0 ? kStart : kExtend);
                Move(view, CaretStep(2 + below(6)), true);
            }
            // The pixels have to be taken before Repaint, which draws the display anew and would
            // hide what the partial drawing left behind. The assertion ends the test at the first
            // difference, because later rounds would start from a display that is already wrong.
            const Pixels shown = view.Shown();
            ASSERT_EQ(shown.Difference(view.Repaint()), RECT{}) << colored << ", round " << round;
        }
        Clear(view);
        EXPECT_EQ(view.Shown(), plain);
    }
}

TEST(Selection, IsOneEvenBarInItsOwnColorsUntilTheyAreTurnedOff) {
    constexpr COLORREF kNavy = RGB(0, 0, 128);
    TitleBuilder title;
    const FontId large = title.AddFont({.points = 24});
    const FontId lowered = title.AddFont({.points = 6, .verticalOffset = -8});
    title.AddTopic("Bar").Add(
        Paragraph(" low", lowered).Font(kDefaultFont).Text("small\t").Font(large).Text("large"));
    ViewerWindow view(title);
    view.Show();
    // A point over the blank that starts " low", at the height where the tall text begins. No
    // letter covers it, and it lies above the small text, so it takes the colour of the mark only
    // if the mark is as high as the whole line.
    const POINT aboveLow{1, view.RectOf("large").top};

    ViewerSetSelectionColors(view.Get(), true, RGB(255, 255, 0), kNavy);
    Select(view, kAll, {});
    EXPECT_EQ(view.Shown().At(aboveLow), kNavy);
    EXPECT_GT(view.Shown().Count(RGB(255, 255, 0)), 0);
    ViewerSetSelectionColors(view.Get(), false, 0, 0);
    // The pixels come from a new paint, so the check does not depend on the colour call redrawing
    // the display itself. Without colours of its own the bar is black at this point.
    EXPECT_EQ(view.Repaint().At(aboveLow), RGB(0, 0, 0));
}

TEST(Selection, TakesPicturesAndWindowsWhole) {
    // The probes are counted across tests, so they are reset before the view creates its window;
    // At(0) is then the one in this topic.
    ProbeWindow::Reset();
    TitleBuilder title;
    title.AddTopic("Objects").Add(Paragraph("a")
                                      .Inline(InlinePicture({SolidDib(20, 20, 0xFF)}))
                                      .Inline(EmbeddedWindow("Probe")));
    ViewerWindow view(title);
    view.Show();
    const Pixels plain = view.Shown();
    const RECT picture = view.RectsOf(FrameKind::kPicture).at(0);
    const POINT onWindow = Center(view.RectsOf(FrameKind::kWindow).at(0));

    Select(view, kWord, onWindow);
    EXPECT_TRUE(ProbeWindow::At(0).highlighted);
    Select(view, kWord, Center(picture));
    // Moving the selection to the picture has to take the highlight off the window as well.
    // Otherwise the comparison below would find changes outside the picture.
    EXPECT_FALSE(ProbeWindow::At(0).highlighted);
    EXPECT_EQ(view.Shown().Difference(plain), picture);

    // The window is not highlighted at this point, so after the next click a false value shows
    // that selecting it no longer passes the highlight on.
    EXPECT_TRUE(ViewerSetEmbedHighlight(view.Get(), false));
    Select(view, kWord, onWindow);
    EXPECT_FALSE(ProbeWindow::At(0).highlighted);
}

TEST(Selection, IsSetAndReportedByItsEnds) {
    TitleBuilder title;
    title.AddTopic("Ends").Heading("Heading").Add("one two").Add("three");
    ViewerWindow view(title);
    TopicPosition start;
    TopicPosition end;
    const auto get = [&] {
        return ViewerGetSelection(view.Get(), start.fc, start.offset, end.fc, end.offset);
    };
    // The title is loaded but not shown yet, so there is no layout: selecting and moving give an
    // error status, and no selection is reported.
    EXPECT_EQ(Select(view, kAll, {}), kErrNoLayout);
    EXPECT_EQ(Move(view, CaretStep::kLeft), kErrNoLayout);
    EXPECT_FALSE(get());

    view.Show();
    Select(view, kAll, {});
    ASSERT_TRUE(get());
    // Selecting everything starts at the first record of the body, which leaves out the heading.
    // The end is the largest signed 32-bit number instead of the offset of a character, so code
    // that reads the ends must not use it as an index.
    EXPECT_EQ(start, (TopicPosition{view.Title().Place(0).body[0].record, 0}));
    EXPECT_EQ(end.offset, 0x7FFFFFFF);
    EXPECT_EQ(SelectedText(view), "one twothree");
    // The caret of that open end lies below 300, away from the text, and there is no step to the
    // left from it.
    EXPECT_GT(CaretOf(view).top, 300);
    EXPECT_EQ(Move(view, CaretStep::kLeft), kErrCaretCannotMove);

    // The anchor is set behind the caret on purpose. The ends have to come back in the order
    // given, so start holds the later position here, and each rectangle has to belong to its own
    // end.
    const TopicPosition anchor = view.PositionOf("ree");
    const TopicPosition caret = view.PositionOf("two");
    ViewerSetSelection(view.Get(), anchor.fc, anchor.offset, caret.fc, caret.offset);
    get();
    EXPECT_EQ(std::pair(start, end), std::pair(anchor, caret));
    RECT caretRect{};
    RECT anchorRect{};
    ViewerGetCaretRect(view.Get(), caretRect, anchorRect);
    EXPECT_EQ(caretRect.left, view.RectOf("two").left);
    EXPECT_EQ(anchorRect.left, view.RectOf("ree").left);
    EXPECT_EQ(anchorRect.top, view.RectOf("ree").top);
}

// The display is 150 wide, which makes the first paragraph wrap after its blank. Build is static
// because the view member is initialised from it, before the constructor's body shows the view.
class Caret : public testing::Test {
protected:
    // Three indented lines: the first wraps, and the last is a record of its own.
    static TitleBuilder Build() {
        TitleBuilder title;
        title.AddTopic("Lines")
            .Add(Paragraph("Wwwwwwww Mmmmmmmm").Indent(30))
            .Add(Paragraph("Ok").Indent(30));
        return title;
    }

    Caret() { view.Show(); }

    // The caret rectangle has no width, so both edges are the left edge of the text; After does
    // the same with the right edge.
    RECT Before(std::string_view text) {
        const RECT rect = view.RectOf(text);
        return {rect.left, rect.top, rect.left, rect.bottom};
    }
    RECT After(std::string_view text) {
        const RECT rect = view.RectOf(text);
        return {rect.right, rect.top, rect.right, rect.bottom};
    }

    ViewerWindow view{Build(), {150, 100}};
};

// Each row starts where the row before left the caret, so the rows cannot be reordered or dropped
// one by one.
TEST_F(Caret, StepsThroughCharactersLinesAndRecords) {
    using enum CaretStep;
    // The end of a wrapped line and the start of the next are two stops: from after "w " a step
    // right shows the caret before "M", and a step left brings it back. A refused step leaves the
    // caret in place. The step 9 is answered with kOk and moves nothing.
    const std::tuple<CaretStep, Status, RECT> steps[] = {
        {kRight, kOk, After("W")},
        {kLeft, kOk, Before("W")},
        {kLeft, kErrCaretCannotMove, Before("W")},
        {kLineUp, kErrCaretCannotMove, Before("W")},
        {kLineEnd, kOk, After("w ")},
        {kRight, kOk, Before("M")},
        {kLeft, kOk, After("w ")},
        {kLineDown, kOk, {}},
        {kLineStart, kOk, Before("M")},
        {kLineDown, kOk, Before("Ok")},
        {kLeft, kOk, After("Mmmmmmmm")},
        {kLineDown, kOk, After("Ok")},
        {kRight, kErrCaretCannotMove, After("Ok")},
        {kLineDown, kErrCaretCannotMove, After("Ok")},
        {kLineStart, kOk, Before("Ok")},
        {kLineUp, kOk, Before("M")},
        {CaretStep{9}, kOk, Before("M")}};
    int index = 0;
    for (const auto& [step, result, caret] : steps) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(Move(view, step), result);
        // An empty rectangle marks a step whose result is not compared: straight down from the end
        // of the first line, the column depends on the widths of the letters.
        if (caret != RECT{}) {
            EXPECT_EQ(CaretOf(view), caret);
        }
        EXPECT_FALSE(ViewerHasSelection(view.Get()));
    }
}

// Starts left of the first line and right of the last. The 30 steps are more than the text needs,
// and the surplus ones are refused at its end without changing the selection.
TEST_F(Caret, ExtendsAcrossLineEndsInBothDirections) {
    for (const auto& [from, step] : {std::pair{POINT{0, 0}, CaretStep::kRight},
                                     {{140, Center(After("Ok")).y}, CaretStep::kLeft}}) {
        Select(view, kPoint, from);
        for (int i = 0; i < 30; ++i) Move(view, step, true);
        EXPECT_EQ(SelectedText(view), "Wwwwwwww MmmmmmmmOk");
    }
}

// Right-justified and centred lines do not show the blanks that end them. What a click, a double
// click or a key does there must be what it does on the same text laid out left, where the blanks
// show, except that blanks that do not show take no step of the caret.
class LineEnds {
public:
    // One offset can have two places, at the end of a line and at the start of the next. The flag
    // tells them apart, so it is part of the comparison.
    struct Caret {
        TopicPosition at;
        bool stickToNext = false;
        bool operator==(const Caret&) const = default;
    };
    // A character that is shown.
    struct Cell {
        TopicPosition at;
        RECT rect;
    };
    // One row is made for each text frame, so a line that changes its font gives more than one.
    struct Row {
        TopicPosition start;
        TopicPosition end;
        RECT rect;
    };

    // Lays out the text and records where each character shows. The device context has to be held,
    // and the font of the frame selected in it, before anything is measured.
    explicit LineEnds(Justification justification) : view_(Title(justification), {105, 300}) {
        EXPECT_EQ(view_.Show(), kOk);
        Status error = kOk;
        const AcquiredDc dc(view_.Get(), error);
        for (const LayoutFcRecord& fc : view_.Get().fcs) {
            for (const FrameRecord& frame : fc.frames) {
                if (frame.kind != FrameKind::kText) continue;
                FontSelect(view_.Get(), frame.text.fontId);
                const RECT whole = view_.Get().ClientRect(fc, frame);
                const std::string_view text = fc.TextOf(frame);
                std::vector<int> advances(kMaxKernedRun);
                for (int i = 0; i < frame.text.count; ++i) {
                    // A character reaches from the width of the text before it to the width
                    // including it: the "p" of "alpha" lies between the widths of "al" and "alp".
                    // Measuring whole prefixes, with advances, lets kerning count, which adding up
                    // single characters would miss.
                    const LONG left =
                        whole.left + MeasureTextRun(view_.Get(), text.substr(0, i), advances);
                    const LONG right =
                        whole.left + MeasureTextRun(view_.Get(), text.substr(0, i + 1), advances);
                    cells_.push_back({{fc.Address(), frame.startPosition + i},
                                      {left, whole.top, right, whole.bottom}});
                }
                rows_.push_back({{fc.Address(), frame.startPosition},
                                 {fc.Address(), frame.lastPosition + 1},
                                 whole});
            }
        }
    }

    ViewerWindow& View() { return view_; }
    const std::vector<Cell>& Cells() const { return cells_; }
    const std::vector<Row>& Rows() const { return rows_; }
    // The position must be that of a recorded character, since the result of the search is used
    // without a check. The test below looks up, in the left layout, positions taken from another
    // one, so both titles have to give their text the same addresses.
    const Cell& CellAt(TopicPosition at) const { return *std::ranges::find(cells_, at, &Cell::at); }

    Caret Now() {
        TopicPosition anchor;
        Caret caret;
        ViewerGetSelection(view_.Get(), anchor.fc, anchor.offset, caret.at.fc, caret.at.offset);
        // ViewerGetSelection hands out the two positions but not this flag, so it is read from the
        // viewer's own state. A selection must exist by then.
        caret.stickToNext = view_.Get().selection->stickToNext;
        return caret;
    }
    // The selected range, from its anchor to its caret.
    std::string Selected() {
        TopicPosition anchor;
        TopicPosition caret;
        ViewerGetSelection(view_.Get(), anchor.fc, anchor.offset, caret.fc, caret.offset);
        return std::to_string(anchor.offset) + " to " + std::to_string(caret.offset);
    }
    Caret ClickAt(POINT point) {
        Select(view_, kPoint, point);
        return Now();
    }
    // Where the caret shows at a place.
    RECT PlaceOf(const Caret& caret) {
        ViewerSetSelection(view_.Get(), caret.at.fc, caret.at.offset, caret.at.fc, caret.at.offset);
        view_.Get().selection->stickToNext = caret.stickToNext;
        return CaretOf(view_);
    }
    // The places that the caret goes through from the start of the text to its end and back.
    std::vector<Caret> Walk() {
        std::vector<Caret> walk{ClickAt(LeftOf(rows_.front().rect))};
        for (const CaretStep step : {CaretStep::kRight, CaretStep::kLeft}) {
            for (int steps = 0; steps < 500 && Move(view_, step) == kOk; ++steps)
                walk.push_back(Now());
        }
        return walk;
    }

private:
    static TitleBuilder Title(Justification justification) {
        TitleBuilder title;
        Topic& topic = title.AddTopic("Blanks");
        for (const char* text : {"alpha beta gamma delta", "alpha beta   gamma", "one  "})
            topic.Add(Paragraph(text).Justify(justification));
        // The blanks that end the line are a frame of their own, in another font.
        const FontId bold = title.AddFont({.bold = true});
        topic.Add(Paragraph("two").Font(bold).Text("   ").Justify(justification));
        return title;
    }

    ViewerWindow view_;
    std::vector<Cell> cells_;
    std::vector<Row> rows_;
};

// GoogleTest finds this by argument lookup and uses it in failure messages. Offset 5 in the record
// at 12 prints as "12:5+" with the flag set and "12:5-" without.
void PrintTo(const LineEnds::Caret& caret, std::ostream* out) {
    *out << caret.at.fc << ":" << caret.at.offset << (caret.stickToNext ? "+" : "-");
}

// Runs the same clicks and steps on a left layout and on a right or centred one. Rows are paired
// by index and characters by position, so the counts are asserted before anything is compared.
TEST(Selection, LinesThatEndInBlanksAnswerAsTheSameTextLaidOutLeft) {
    LineEnds left(Justification::kLeft);
    const LONG edge = 104;  // the display's last column
    for (const Justification justification : {Justification::kRight, Justification::kCenter}) {
        SCOPED_TRACE(justification == Justification::kRight ? "right" : "centred");
        LineEnds lines(justification);
        ASSERT_EQ(lines.Rows().size(), left.Rows().size());
        ASSERT_EQ(lines.Rows().size(), 7u);

        // A double click on each character that shows.
        for (const LineEnds::Cell& cell : lines.Cells()) {
            Select(lines.View(), kWord, Center(cell.rect));
            Select(left.View(), kWord, Center(left.CellAt(cell.at).rect));
            EXPECT_EQ(lines.Selected(), left.Selected()) << "word at " << cell.at.offset;
        }
        // A click on either half of each character, and beside each line.
        for (const LineEnds::Cell& cell : lines.Cells()) {
            const RECT& there = left.CellAt(cell.at).rect;
            const LONG y = Center(cell.rect).y;
            EXPECT_EQ(lines.ClickAt({cell.rect.left + 1, y}), left.ClickAt({there.left + 1, y}))
                << "left half of " << cell.at.offset;
            EXPECT_EQ(lines.ClickAt({cell.rect.right - 1, y}), left.ClickAt({there.right - 1, y}))
                << "right half of " << cell.at.offset;
        }
        for (size_t i = 0; i < lines.Rows().size(); ++i) {
            const RECT& row = lines.Rows()[i].rect;
            const LONG y = Center(row).y;
            // There is a place beside the line only if the line starts further in. In the left
            // layout the column 0 stands for the same click.
            if (row.left > 1) {
                EXPECT_EQ(lines.ClickAt({1, y}), left.ClickAt({0, y})) << "before row " << i;
            }
            if (row.right < edge) {
                EXPECT_EQ(lines.ClickAt({edge, y}), left.ClickAt({edge, y})) << "after row " << i;
            }
        }

        // The caret takes the same steps, but passes in one step what it cannot show apart.
        std::vector<LineEnds::Caret> expected;
        RECT shown{};
        for (const LineEnds::Caret& caret : left.Walk()) {
            const RECT place = lines.PlaceOf(caret);
            if (expected.empty() || place != shown) expected.push_back(caret);
            shown = place;
        }
        const std::vector<LineEnds::Caret> walk = lines.Walk();
        EXPECT_EQ(walk, expected);
        // No step may leave the caret where it was on the display, or a key press would seem to do
        // nothing. PlaceOf moves the caret, so this waits until the walk is complete.
        for (size_t i = 1; i < walk.size(); ++i)
            EXPECT_NE(lines.PlaceOf(walk[i]), lines.PlaceOf(walk[i - 1])) << "step " << i;
    }
}

}  // namespace
