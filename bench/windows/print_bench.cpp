// Printing a paragraph must take time in proportion to its length, on pages of any height.
#include <string>

#include "bench.h"
#include "engine/title/title.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"
#include "titlebuilder/title_builder.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_lifecycle.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_print.h"
#include "viewer/winlayer/gdi_scope.h"

using namespace titlebuilder;

namespace {

// The two lengths differ by a factor of 4, so printing in proportion to length gives a ratio near
// 4, and quadratic printing one near 16.
constexpr int kShortParagraph = 100;
constexpr int kLongParagraph = 400;
constexpr int kLowPage = 8;  // a line is 19 pixels high
constexpr int kOrdinaryPage = 400;
constexpr RECT kDisplay{0, 0, 600, 400};
constexpr SIZE kPaper{600, 1000};

// The lines are joined by "\n" inside a single paragraph, the last one without it, so that the
// topic holds one long paragraph rather than many short ones.
TitleBuilder OneParagraphOf(int lines) {
    TitleBuilder title;
    Paragraph paragraph;
    paragraph.Font(title.AddFont({.points = 16, .underline = true}));
    for (int line = 0; line < lines; ++line)
        paragraph.Text("Line " + std::to_string(line) + " of the paragraph" +
                       (line + 1 < lines ? "\n" : ""));
    title.AddTopic("Topic").Add(paragraph);
    return title;
}

// A topic shown in a viewer, printed into a bitmap that stands in for the paper.
class PrintedParagraph {
public:
    // Writing the title yields both the address to jump to and the file that title_ opens, so
    // start_ has to be declared, and thus initialised, before title_.
    PrintedParagraph(int lines, HWND window)
        : path_(folder_.File("topic.t14")),
          start_(OneParagraphOf(lines).Write(path_).at(0).header.record),
          title_(TitleOpen(path_, nullptr, 0, true)) {
        Status error = kOk;
        viewer_ = ViewerCreate(title_.get(), error);
        ViewerSetWindow(*viewer_, window, error);
        Require(ViewerJumpToAddress(*viewer_, start_, Region::kScrolling, 0, error), "the jump");
        Require(ViewerLayoutTopic(*viewer_, &kDisplay, error), "the layout");
        // The negative height makes the bitmap top-down, so that its first row is the top one.
        const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), kPaper.cx, -kPaper.cy, 1, 32}};
        void* bits = nullptr;
        bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        SelectObject(dc_.get(), bitmap_.get());
    }

    void Print(int pageHeight) const {
        RECT position{0, 0, kPaper.cx, pageHeight};
        const PrintJob job{dc_.get(), position, &position, nullptr, CountPage, 0};
        Status error = kOk;
        Require(ViewerPrint(*viewer_, false, job, error), "printing");
        // GDI may batch drawing calls; flushing them here keeps their cost inside the measured
        // time.
        GdiFlush();
    }

private:
    static BOOL CountPage(uintptr_t, HDC, const RECT&, const RECT&, BOOL) { return TRUE; }

    TempDir folder_;
    std::string path_;
    RecordAddress start_;
    TitlePtr title_;
    ViewerPtr viewer_;
    // Declared before dc_ and so destroyed after it: a bitmap cannot be deleted while it is
    // selected into a device context.
    GdiPtr<HBITMAP> bitmap_;
    GdiPtr<HDC> dc_{CreateCompatibleDC(nullptr)};
};

// Both paragraphs are written, opened and laid out before the measuring starts, so the times cover
// printing alone. The window comes first because both viewers hold its handle until they are
// destroyed.
void Compare(const std::string& ratio, const std::string& pages, int pageHeight, int repeats) {
    const HostWindow window;
    const PrintedParagraph shortOne(kShortParagraph, window.Handle());
    const PrintedParagraph longOne(kLongParagraph, window.Handle());
    const auto times = MedianMilliseconds(
        {[&] { shortOne.Print(pageHeight); }, [&] { longOne.Print(pageHeight); }}, repeats);
    PrintRow("printing " + std::to_string(kShortParagraph) + " lines on " + pages, times[0]);
    PrintRow("printing " + std::to_string(kLongParagraph) + " lines on " + pages, times[1]);
    PrintRatio(ratio, times[1] / times[0]);
}

// 400 lines of 19 pixels are 7600 pixels high: about 950 pages of 8 pixels, against 19 pages of
// 400. One run here goes through far more pages and is repeated 5 times instead of 15.
const Benchmark kLowPages("print-growth-low-pages", [] {
    Compare("print-growth-low-pages", std::to_string(kLowPage) + "-pixel pages", kLowPage, 5);
});
const Benchmark kOrdinaryPages("print-growth-ordinary-pages", [] {
    Compare("print-growth-ordinary-pages", std::to_string(kOrdinaryPage) + "-pixel pages",
            kOrdinaryPage, 15);
});

}  // namespace
