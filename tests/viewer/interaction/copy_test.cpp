/*
 * Lays out small built topics in a viewer, copies them out as plain text, RTF and pictures, and
 * compares the results with exact strings. Most tests go through ViewerCopyAs or ViewerCopyItems,
 * which return global memory blocks that the caller must free; TakeText and Copied do so for
 * single blocks. Copying must leave the display as it was, so one test compares repaints from
 * before and after. The last test hands the RTF to a rich edit control, so that a second reader
 * confirms the words and fonts.
 */
#include <windows.h>

#include <gtest/gtest.h>
#include <richedit.h>

#include "support/probe_window.h"
#include "support/viewer_window.h"
#include "titlebuilder/picture.h"
#include "viewer/tidewell/selection.h"
#include "viewer/tidewell/viewer_copy.h"

namespace {

using namespace titlebuilder;

// Takes ownership of the block: the text is copied out before the block is freed, so the handle
// must not be used afterwards.
std::string TakeText(HGLOBAL block) {
    const std::string text = ClipBlockText(block);
    GlobalFree(block);
    return text;
}

std::string Copied(ViewerWindow& view, UINT format) {
    Status error;
    return TakeText(ViewerCopyAs(view.Get(), false, format, error));
}

TitleBuilder MixedTopic() {
    TitleBuilder title;
    title.AddTopic("Mixed")
        .Heading("heading")
        .Add("one two three")
        .Add(Paragraph("left\tright\nno").NonBreakingSpace().Text("break"))
        .Add(Table::Relative({{.width = 16000}, {.width = 16000}}).Row({"cell", "box"}))
        .Add("last");
    title.AddTopic("Next").Add("another topic");
    return title;
}

TEST(Copy, TheWholeRegionBecomesPlainLinesAndTheDisplayStays) {
    ViewerWindow view(MixedTopic());
    ASSERT_EQ(view.Show(), kOk);
    const Pixels before = view.Repaint();
    Status error;
    // The heading is absent because the scrolling region is shown. Within it the line break
    // becomes CR LF, the nonbreaking space a plain space, and the two cells of a row are joined by
    // a tab.
    EXPECT_EQ(TakeText(ViewerCopyTopicText(view.Get(), error)),
              "one two three\r\nleft\tright\r\nno break\r\ncell\tbox\r\nlast\r\n");
    EXPECT_EQ(view.Repaint(), before);

    // A failed copy returns null and says why in the status: nothing is selected here, and the
    // topic has no picture to offer as CF_DIB below.
    EXPECT_EQ(ViewerCopySelection(view.Get(), error), nullptr);
    EXPECT_EQ(error, kErrNoSelection);
    EXPECT_EQ(ViewerCopyAs(view.Get(), false, CF_DIB, error), nullptr);
    EXPECT_EQ(error, kErrNoTextToCopy);

    ASSERT_EQ(view.Show(0, Region::kNonScrolling), kOk);
    EXPECT_EQ(Copied(view, CF_TEXT), "heading\r\n");
}

TEST(Copy, ASelectionGivesItsCharactersAndOnlyTheMarksWithinIt) {
    ViewerWindow view(MixedTopic());
    ASSERT_EQ(view.Show(), kOk);
    // Offsets count characters from the start of the named word. From 2 in "three" to 2 in "left"
    // skips "th" and stops before "ft", so the paragraph end between them is copied: "ree", CR LF,
    // "le". Selecting "three" from 0 to 5 stops short of that mark and copies no line end.
    const struct {
        const char* from;
        int fromOffset;
        const char* to;
        int toOffset;
        const char* copied;
    } cases[] = {
        {"two", 0, "two", 3, "two"},
        {"three", 0, "three", 5, "three"},
        {"three", 2, "left", 2, "ree\r\nle"},
        {"left", 2, "three", 2, "ree\r\nle"},  // dragged backwards
        {"left", 0, "left", 4, "left"},
        {"left", 4, "right", 1, "\tr"},
        {"cell", 0, "cell", 4, "cell"},
        {"box", 0, "box", 3, "box"},
        {"cell", 2, "last", 1, "ll\tbox\r\nl"},
    };
    for (const auto& row : cases) {
        const TopicPosition from = view.PositionOf(row.from);
        const TopicPosition to = view.PositionOf(row.to);
        ViewerSetSelection(view.Get(), from.fc, from.offset + row.fromOffset, to.fc,
                           to.offset + row.toOffset);
        Status error;
        EXPECT_EQ(TakeText(ViewerCopySelection(view.Get(), error)), row.copied);
    }
}

TEST(Copy, RtfEscapesItsTextAndNamesEachFaceOnce) {
    TitleBuilder title({.defaultFont = {.face = "A{b};"}});
    const FontId marked =
        title.AddFont({.face = "A{b};", .points = 8, .underline = true, .verticalOffset = -3});
    title.AddTopic("T").Add(Paragraph("{\\\xE9")
                                .Font(marked)
                                .Text("x")
                                .Justify(Justification::kCenter)
                                .Indent(5, 6, 7));
    ViewerWindow view(title);
    ASSERT_EQ(view.Show(), kOk);
    // Both fonts use the same face, so the table holds a single entry, f0. Sizes are in
    // half-points: the default font gives fs20 for 10 points, and 8 points give fs16. The offset
    // of -3 becomes dn3. Braces, the backslash and the semicolon in the face name would be read as
    // RTF syntax, so they are written as hex escapes.
    EXPECT_EQ(Copied(view, ClipRtfFormat()),
              R"({\rtf\ansi {\fonttbl{\f0\fnil A\'7bb\'7d\'3b;}})"
              "\r\n"
              R"(\pard\qc\fi7\li5\ri6\sb0\sa0\sl0\plain{\f0\fs20 \'7b\'5c\'e9})"
              R"({\f0\fs16\ul\dn3 x}\par})");
}

TEST(Copy, EmbeddedWindowsAddTheirTextAndPictures) {
    ProbeWindow::Reset();
    TitleBuilder title;
    title.AddTopic("T").Add(Paragraph("See ").Inline(EmbeddedWindow(ProbeWindow::kClassName)));
    ViewerWindow view(title);
    ASSERT_EQ(view.Show(), kOk);

    Status error;
    // The items come in a fixed order, with the window's picture first, then RTF, then plain text.
    // Each item owns its data, which is why the loop below frees them all.
    const std::vector<ClipItem> items = ClipItemsTake(ViewerCopyItems(view.Get(), false, 0, error));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].format, UINT{CF_DIB});
    EXPECT_EQ(items[1].format, ClipRtfFormat());
    const std::string rtf = ClipBlockText(items[1].data);
    EXPECT_NE(rtf.find(R"({\pict\wmetafile8\picw30\pich15\picwgoal30\pichgoal15 )"), rtf.npos);
    EXPECT_NE(rtf.find("616263646566"), rtf.npos) << "the pixels";
    EXPECT_EQ(ClipBlockText(items[2].data), "See [probe]");
    for (const ClipItem& item : items) ClipItemFree(item);

    // With the highlight off, the window's own "[probe]" is left out and just the paragraph's text
    // remains.
    ViewerSetEmbedHighlight(view.Get(), false);
    EXPECT_EQ(Copied(view, CF_TEXT), "See ");
}

// The system's rich edit control, as an outside reader.
class RichEdit {
public:
    explicit RichEdit(const std::string& rtf) {
        // Loading the library registers the rich edit window class, so it has to come before
        // CreateWindowA.
        LoadLibraryA("riched20.dll");
        window_ = CreateWindowA(RICHEDIT_CLASSA, "", WS_POPUP | ES_MULTILINE, 0, 0, 400, 300,
                                nullptr, nullptr, nullptr, nullptr);
        SETTEXTEX how{ST_DEFAULT, CP_ACP};
        // The control parses a string that starts with an RTF header as RTF, and ST_DEFAULT
        // replaces its whole content.
        SendMessageA(window_, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how),
                     reinterpret_cast<LPARAM>(rtf.c_str()));
    }
    ~RichEdit() { DestroyWindow(window_); }

    std::string Text() const {
        char text[256];
        // At most 255 characters fit beside the terminator; longer text would be cut, so the test
        // topic must stay short.
        return {text, static_cast<size_t>(GetWindowTextA(window_, text, sizeof text))};
    }

    CHARFORMATA FormatAt(int position) const {
        // SCF_SELECTION reports on the selected text, so the one character asked about is selected
        // first. This moves the control's selection even though the method is const.
        SendMessageA(window_, EM_SETSEL, position, position + 1);
        CHARFORMATA format{.cbSize = sizeof format};
        SendMessageA(window_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return format;
    }

private:
    HWND window_;
};

TEST(Copy, ARichEditControlReadsTheSameWordsInTheirFonts) {
    TitleBuilder title;
    const FontId bold = title.AddFont({.points = 14, .bold = true});
    const FontId italic = title.AddFont({.face = "Times New Roman", .italic = true});
    title.AddTopic("T")
        .Add(Paragraph("p ").Font(bold).Text("b ").Font(italic).Text("i {caf\xE9}\t\\"))
        .Add(Paragraph("second").OpenEnded());
    ViewerWindow view(title);
    ASSERT_EQ(view.Show(), kOk);

    const RichEdit reader(Copied(view, ClipRtfFormat()));
    EXPECT_EQ(reader.Text(), Copied(view, CF_TEXT));
    const struct {
        int position;
        DWORD effects;
        LONG points;
        const char* face;
    } runs[] = {
        {0, 0, 10, "Arial"}, {2, CFE_BOLD, 14, "Arial"}, {4, CFE_ITALIC, 10, "Times New Roman"}};
    // Positions follow from the text: "p " fills 0 and 1, "b " fills 2 and 3, and the italic run
    // starts at 4.
    for (const auto& run : runs) {
        const CHARFORMATA format = reader.FormatAt(run.position);
        EXPECT_EQ(format.dwEffects & (CFE_BOLD | CFE_ITALIC), run.effects);
        // yHeight is in twips, 20 to a point, so 14 points must read as 280.
        EXPECT_EQ(format.yHeight, run.points * 20);
        EXPECT_STREQ(format.szFaceName, run.face);
    }
}

}  // namespace
