#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include "support/viewer_window.h"
#include "titlebuilder/picture.h"
#include "viewer/tidewell/selection.h"
#include "viewer/tidewell/viewer_print.h"
#include "viewer/tidewell/viewer_settings.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

using namespace titlebuilder;

constexpr int kMargin = 20;

// Every line is written in a pure red of its own, so the pixels of a page tell which it shows.
FontId LineFont(TitleBuilder& title, int line, int points = 16) {
    return title.AddFont({.points = points, .bold = true, .color = RGB(line + 1, 0, 0)});
}

struct Ink {
    int pixels = 0;
    POINT first{INT_MAX, INT_MAX};
};
using Page = std::map<int, Ink>;  // by line

// A memory device context that stands in for a printer.
class Paper {
public:
    explicit Paper(SIZE printable) : size_{printable.cx + 2 * kMargin, printable.cy + 2 * kMargin} {
        const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size_.cx, -size_.cy, 1, 32}};
        void* bits = nullptr;
        bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        pixels_ = {static_cast<uint32_t*>(bits), static_cast<size_t>(size_.cx * size_.cy)};
        SelectObject(dc_.get(), bitmap_.get());
        position = {kMargin, kMargin, kMargin + printable.cx, kMargin + printable.cy};
        job = {dc_.get(), position, &position, nullptr, OnPage, reinterpret_cast<uintptr_t>(this)};
    }

    Status Print(ViewerWindow& view, bool selectionOnly = false) {
        Status error;
        ViewerPrint(view.Get(), selectionOnly, job, error);
        return error;
    }

    // Ends the last page, which is the caller's task, when one was started.
    std::vector<Page> Finish() {
        if (open_) EndPage();
        return pages_;
    }

    RECT position;
    PrintJob job;
    int sheetsLeft = 1000;

private:
    static BOOL OnPage(uintptr_t data, HDC, const RECT&, const RECT&, BOOL start) {
        Paper& paper = *reinterpret_cast<Paper*>(data);
        if (!start) paper.EndPage();
        std::ranges::fill(paper.pixels_, 0xFFFFFF);
        paper.open_ = start && paper.sheetsLeft > 0;
        return !start || paper.sheetsLeft-- > 0;
    }

    void EndPage() {
        EXPECT_TRUE(open_) << "a page that was not started is ended";
        open_ = false;
        GdiFlush();
        Page& page = pages_.emplace_back();
        for (LONG i = 0; i < std::ssize(pixels_); ++i) {
            const int red = pixels_[i] >> 16 & 0xFF;
            if ((pixels_[i] & 0xFFFF) != 0 || red == 0) continue;
            Ink& ink = page[red - 1];
            ++ink.pixels;
            ink.first = {std::min(ink.first.x, i % size_.cx), std::min(ink.first.y, i / size_.cx)};
        }
    }

    SIZE size_;
    GdiPtr<HBITMAP> bitmap_;
    GdiPtr<HDC> dc_{CreateCompatibleDC(nullptr)};
    std::span<uint32_t> pixels_;
    std::vector<Page> pages_;
    bool open_ = false;
};

// A paragraph of `count` lines, numbered from `first`.
Paragraph Lines(TitleBuilder& title, int first, int count, int points = 16) {
    Paragraph paragraph;
    for (int line = first; line < first + count; ++line)
        paragraph.Font(LineFont(title, line, points))
            .Text(line + 1 < first + count ? "Hg\n" : "Hg");
    return paragraph;
}

TEST(Print, PutsEveryLineWholeOnExactlyOnePage) {
    constexpr int kLines = 70;
    TitleBuilder title;
    Topic& topic = title.AddTopic("Long");
    for (int line = 0; line < 15; line += 3) topic.Add(Lines(title, line, 3).Spacing(7, 11));
    topic.Add(Lines(title, 15, 20).Border());  // taller than a page
    topic.Add(Table::Relative({{.width = 16000}, {.width = 16000}})
                  .Cell(0, Lines(title, 35, 20).Spacing(9, 0))
                  .Cell(1, Lines(title, 55, 15, 23)));
    ViewerWindow view(title);

    for (const auto& [zoom, size] : {std::pair{100, SIZE{300, 211}}, {312, SIZE{900, 1100}}}) {
        Status error;
        ViewerSetZoom(view.Get(), zoom, error);
        ASSERT_EQ(view.Show(), kOk);
        const Pixels shown = view.Repaint();
        Paper endless({size.cx, 18 * zoom});
        Paper paper(size);
        ASSERT_EQ(endless.Print(view), kOk);
        ASSERT_EQ(paper.Print(view), kOk);
        EXPECT_EQ(view.Repaint(), shown);

        const std::vector<Page> whole = endless.Finish();
        ASSERT_EQ(whole.size(), 1u);
        ASSERT_EQ(std::ssize(whole[0]), kLines);
        std::map<int, int> timesPrinted;
        for (const Page& page : paper.Finish()) {
            EXPECT_FALSE(page.empty());
            for (const auto& [line, ink] : page) {
                ++timesPrinted[line];
                EXPECT_EQ(ink.pixels, whole[0].at(line).pixels) << zoom << "%, line " << line;
            }
        }
        for (int line = 0; line < kLines; ++line) EXPECT_EQ(timesPrinted[line], 1) << line;
    }
}

// On the screen as on paper, such a topic ends just before the damaged record.
TEST(Print, ATopicIsPrintedUpToARecordThatCannotBeLaidOutAndThatIsReported) {
    for (const int lines : {3, 15}) {
        SCOPED_TRACE(lines);
        TitleBuilder title;
        Object damaged = Lines(title, lines, 1);
        damaged.data.pop_back();
        title.AddTopic("T").Add(Lines(title, 0, lines)).Add(damaged).Add(Lines(title, 40, 1));
        ViewerWindow view(title);
        view.Show();
        Paper paper({300, 200});
        EXPECT_EQ(paper.Print(view), kErrLayoutFailed);

        const std::vector<Page> pages = paper.Finish();
        EXPECT_EQ(pages.size() > 1, lines > 5);
        std::map<int, int> timesPrinted;
        for (const Page& page : pages)
            for (const auto& [line, ink] : page) ++timesPrinted[line];
        EXPECT_EQ(std::ssize(timesPrinted), lines);
        for (int line = 0; line < lines; ++line) EXPECT_EQ(timesPrinted[line], 1) << line;
    }
}

enum class Damage { kCutObject, kTextOffset };

// Line n is a picture in red n + 1 that inks every row of it, so that every page must show some.
// The record of line `damaged` is broken: cut short, so that it cannot be laid out, or with the
// text offset of its header at 0, so that it cannot even be read.
TitleBuilder LinesAroundDamage(int lines, int damaged, Damage damage) {
    TitleBuilder title;
    Topic& topic = title.AddTopic("T");
    for (int line = 0; line < lines; ++line) {
        Object object = Paragraph().Inline(InlinePicture({SolidDib(20, 24, (line + 1) << 16)}));
        if (line == damaged && damage == Damage::kCutObject) {
            object = Paragraph("damaged");
            object.data.pop_back();
        }
        topic.Add(object);
    }
    return title;
}

TitleDamage ZeroTextOffset(size_t record) {
    return [record](Bytes& file, const std::vector<TopicPlace>& places) {
        const TopicPlace& topic = places.at(0);
        ByteWriter links;
        links.I32(record == 0 ? topic.header.record : topic.body.at(record - 1).record);
        links.I32(record + 1 < topic.body.size() ? topic.body[record + 1].record : kNoAddress);
        const auto found = std::ranges::search(file, links.View());
        ASSERT_FALSE(found.empty()) << "no record header links " << record;
        const auto textOffset = found.end();
        const std::span rest(textOffset, file.end());
        ASSERT_TRUE(std::ranges::search(rest, links.View()).empty()) << "links of two records";
        std::fill_n(textOffset, 4, 0);
    };
}

// What is wrong with pages printed from a topic whose lines before the damage look like `whole`.
std::string Faults(const std::vector<Page>& pages, Status code, const Page& whole) {
    std::ostringstream faults;
    if (code != kErrLayoutFailed) faults << " code " << code;
    std::map<int, int> inked;
    for (size_t page = 0; page < pages.size(); ++page) {
        if (pages[page].empty()) faults << " page " << page << " of " << pages.size() << " blank";
        for (const auto& [line, ink] : pages[page]) inked[line] += ink.pixels;
    }
    for (const auto& [line, ink] : whole)
        if (inked[line] != ink.pixels) faults << " line " << line << " has " << inked[line];
    if (inked.size() != whole.size()) faults << " lines after the damage are printed";
    return faults.str();
}

// Whatever the page height and wherever the damage, the lines before it are printed whole, every
// page that is started gets ink, and the damage is reported.
TEST(Print, EveryPageHasInkAndDamageIsReportedAtEveryPageHeight) {
    constexpr int kLines = 8;
    constexpr int kLineHeight = 24;
    for (const Damage damage : {Damage::kCutObject, Damage::kTextOffset}) {
        for (int damaged = 0; damaged < kLines; ++damaged) {
            SCOPED_TRACE(testing::Message() << (damage == Damage::kCutObject ? "cut" : "unreadable")
                                            << " line " << damaged);
            const TitleBuilder title = LinesAroundDamage(kLines, damaged, damage);
            const bool readable = damage == Damage::kCutObject;
            ViewerWindow view(title, {400, 300},
                              readable ? TitleDamage{} : ZeroTextOffset(damaged));
            const Status shown = view.Show();
            if (damaged == 0) {
                Paper paper({40, 100});
                EXPECT_NE(paper.Print(view), kOk);
                EXPECT_TRUE(paper.Finish().empty());
                continue;
            }
            EXPECT_EQ(shown, kErrLayoutFailed);
            Paper endless({40, 1000});
            ASSERT_EQ(endless.Print(view), kErrLayoutFailed);
            const Page whole = endless.Finish().at(0);
            ASSERT_EQ(std::ssize(whole), damaged);
            for (int line = 1; line < damaged; ++line)
                ASSERT_EQ(whole.at(line).first.y - whole.at(line - 1).first.y, kLineHeight);

            std::ostringstream faults;
            for (int height = 1; height <= (kLines + 1) * kLineHeight; ++height) {
                Paper paper({40, height});
                const Status code = paper.Print(view);
                const std::string found = Faults(paper.Finish(), code, whole);
                if (!found.empty()) faults << "\n  pages of " << height << ":" << found;
            }
            EXPECT_EQ(faults.str(), "");
        }
    }
}

// What is wrong with the pages of every height from 1 to `pages.cy`, printed from a topic that has
// no damage, against one tall page.
std::string FaultsOnLowPages(ViewerWindow& view, const Page& whole, SIZE pages) {
    std::ostringstream faults;
    for (int height = 1; height <= pages.cy; ++height) {
        Paper paper({pages.cx, height});
        const Status code = paper.Print(view);
        // Faults() expects the code of a record that cannot be laid out.
        const Status expected = code == kOk ? kErrLayoutFailed : code;
        const std::string found = Faults(paper.Finish(), expected, whole);
        if (!found.empty()) faults << "\n  pages of " << height << ":" << found;
    }
    return faults.str();
}

// Pages lower than a line of text slice it. The rows of its box above and below the letters have
// no ink, and a sheet that would hold only those is not started; what has ink is all printed.
TEST(Print, PagesLowerThanALineGetInkEach) {
    for (const char* text : {"Hg", "Hm"}) {
        SCOPED_TRACE(text);
        TitleBuilder title;
        Paragraph paragraph;
        for (int line = 0; line < 8; ++line)
            paragraph.Font(LineFont(title, line)).Text(line < 7 ? text + std::string("\n") : text);
        title.AddTopic("T").Add(paragraph);
        ViewerWindow view(title);
        ASSERT_EQ(view.Show(), kOk);
        Paper endless({40, 1000});
        ASSERT_EQ(endless.Print(view), kOk);
        const Page whole = endless.Finish().at(0);
        ASSERT_EQ(std::ssize(whole), 8);
        EXPECT_EQ(FaultsOnLowPages(view, whole, {40, 2 * 24}), "");  // lower pages slice no line
    }
}

enum class Beside { kNothing, kPicture, kTable };

// Three lines in `font`, each in a red of its own; with a picture on each line, in the line's red,
// or in the first column of a table whose second column holds three lines of another height.
TitleBuilder DecoratedLines(Font font, Beside beside) {
    TitleBuilder title;
    const auto lines = [&](int first, const Font& shape) {
        Paragraph paragraph;
        for (int line = first; line < first + 3; ++line) {
            Font inLine = shape;
            inLine.color = RGB(line + 1, 0, 0);
            paragraph.Font(title.AddFont(inLine)).Text("HHH");
            if (beside == Beside::kPicture)
                paragraph.Inline(InlinePicture({SolidDib(6, 31, (line + 1) << 16)}));
            if (line < first + 2) paragraph.Text("\n");
        }
        return paragraph;
    };
    Topic& topic = title.AddTopic("T");
    if (beside != Beside::kTable) {
        topic.Add(lines(0, font));
    } else {
        topic.Add(Table::Relative({{.width = 16000}, {.width = 16000}})
                      .Cell(0, lines(0, font))
                      .Cell(1, lines(3, {.points = 11})));
    }
    return title;
}

// Whatever a line draws, at every height of page from 1 to twice the line, all of it is printed and
// no sheet is left without ink.
TEST(Print, EveryDecorationAndFaceKeepsItsInkOnPagesOfAnyHeight) {
    const std::tuple<const char*, Font, Beside> cases[] = {
        {"underline", {.points = 16, .underline = true}, Beside::kNothing},
        {"strike-out", {.points = 16, .strikeOut = true}, Beside::kNothing},
        {"italic", {.points = 16, .italic = true}, Beside::kNothing},
        {"bold italic underline",
         {.points = 16, .bold = true, .italic = true, .underline = true},
         Beside::kNothing},
        {"48 points underline", {.points = 48, .underline = true}, Beside::kNothing},
        {"raised", {.points = 16, .underline = true, .verticalOffset = 8}, Beside::kNothing},
        {"lowered", {.points = 16, .strikeOut = true, .verticalOffset = -8}, Beside::kNothing},
        {"spaced, on a background",
         {.points = 16, .underline = true, .background = RGB(0, 0, 255), .spacing = 40},
         Beside::kNothing},
        {"bitmap face underline",
         {.face = "MS Sans Serif", .points = 10, .underline = true},
         Beside::kNothing},
        {"bitmap face strike-out italic",
         {.face = "Courier", .points = 12, .italic = true, .strikeOut = true},
         Beside::kNothing},
        {"underline beside pictures", {.points = 16, .underline = true}, Beside::kPicture},
        {"italic in a table", {.points = 16, .italic = true, .underline = true}, Beside::kTable},
    };
    for (const auto& [what, font, beside] : cases) {
        SCOPED_TRACE(what);
        ViewerWindow view(DecoratedLines(font, beside));
        ASSERT_EQ(view.Show(), kOk);
        Paper endless({300, 1000});
        ASSERT_EQ(endless.Print(view), kOk);
        const int lineHeight = (endless.position.top - kMargin) / 3;
        const Page whole = endless.Finish().at(0);
        ASSERT_EQ(std::ssize(whole), beside == Beside::kTable ? 6 : 3);
        EXPECT_EQ(FaultsOnLowPages(view, whole, {300, 2 * lineHeight}), "");
    }
}

TEST(Print, ASelectionPrintsOnlyItselfInItsPlaceOnTheLine) {
    TitleBuilder title;
    title.AddTopic("T")
        .Add(Paragraph("above\n", LineFont(title, 0)).Font(LineFont(title, 1)).Text("HHHX"))
        .Add(Paragraph("XHHH\n", LineFont(title, 2)).Font(LineFont(title, 3)).Text("below"));
    ViewerWindow view(title);
    ASSERT_EQ(view.Show(), kOk);
    Paper paper({300, 200});
    EXPECT_EQ(paper.Print(view, true), kErrNoSelection);

    const TopicPosition from = view.PositionOf("HHHX");
    const TopicPosition to = view.PositionOf("XHHH");
    ViewerSetSelection(view.Get(), from.fc, from.offset + 3, to.fc, to.offset + 1);
    ASSERT_EQ(paper.Print(view, true), kOk);
    const Page page = paper.Finish().at(0);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page.at(1).pixels, page.at(2).pixels) << "one X each";
    const RECT skipped = view.RectOf("HHH");
    EXPECT_EQ(page.at(1).first.x - page.at(2).first.x, skipped.right - skipped.left);
    EXPECT_LT(page.at(1).first.y, kMargin + skipped.bottom - skipped.top);
}

TEST(Print, TopicsFollowEachOtherOnAPageUntilThePaperRunsOut) {
    TitleBuilder title;
    title.AddTopic("A").Add(Lines(title, 0, 2));
    title.AddTopic("B").Add(Lines(title, 2, 2));
    title.AddTopic("C").Add(Lines(title, 4, 30));
    ViewerWindow view(title);
    Paper paper({300, 200});
    paper.sheetsLeft = 1;
    for (const auto& [topic, result] : {std::pair{0, kOk}, {1, kOk}, {2, kErrPrintFailed}}) {
        ASSERT_EQ(view.Show(topic), kOk);
        EXPECT_EQ(paper.Print(view), result);
    }
    const Page page = paper.Finish().at(0);
    const int lineHeight = page.at(1).first.y - page.at(0).first.y;
    for (int line = 2; line <= 4; ++line)
        EXPECT_EQ(page.at(line).first.y - page.at(line - 1).first.y, lineHeight);
}

TEST(Print, AWideTopicReportsWhereEachFurtherStripStarts) {
    TitleBuilder title;
    title.AddTopic("Wide").Add(
        Paragraph("short ").Font(LineFont(title, 0)).Text(std::string(14, 'W')).NoWrap());
    ViewerWindow view(title);
    ASSERT_EQ(view.Show(), kOk);
    const RECT run = view.RectOf(std::string(14, 'W'));
    const int width = (run.right - run.left) * 2 / 3;

    int32_t offset = 0;
    for (const int32_t next : {run.left, run.left + width, 0L}) {
        Paper paper({width, 100});
        paper.job.horizontalOffset = &offset;
        ASSERT_EQ(paper.Print(view), kOk);
        EXPECT_EQ(offset, next);
    }
}

}  // namespace
