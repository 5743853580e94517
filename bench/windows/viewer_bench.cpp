// Showing a topic must not take longer because the topic is long.
#include <string>

#include "bench.h"
#include "engine/title/title.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"
#include "titlebuilder/title_builder.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_lifecycle.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_scrolling.h"
#include "winkit/gdi.h"

using namespace titlebuilder;

namespace {

// The sizes differ by a factor of 100: a ratio near 1 means that length does not matter, one near
// 100 that the whole topic is processed.
constexpr size_t kSmallTopic = 10'000;
constexpr size_t kLargeTopic = 1'000'000;
constexpr int kRepeats = 41;
constexpr RECT kDisplay{0, 0, 600, 400};

// Each paragraph opens with the count of prose bytes before it, which makes it unlike the others.
// Those digits are not counted themselves, so the topic ends up somewhat larger than `textBytes`.
TitleBuilder TitleWithTopicOf(size_t textBytes) {
    const std::string prose =
        " Plans and directs the work of a department, hires and trains its staff, prepares budgets "
        "and reports, and confers with other managers to solve the problems that arise.";
    TitleBuilder title({.lz = true, .phrases = true});
    const FontId bold = title.AddFont({.bold = true});
    Topic& topic = title.AddTopic("Topic").Heading("Topic");
    for (size_t written = 0; written < textBytes; written += prose.size()) {
        topic.Add(
            Paragraph(std::to_string(written), bold).Font(kDefaultFont).Text(prose).Spacing(0, 12));
    }
    return title;
}

// A title on disk. Every showing opens it anew, so that none finds its blocks in a cache.
class LongTopic {
public:
    LongTopic(size_t textBytes, HWND window)
        : path_(folder_.File("topic.t14")),
          start_(TitleWithTopicOf(textBytes).Write(path_).at(0).header.record),
          window_(window) {}

    // Opening, jump, layout and painting are all part of the measured time. The viewer is declared
    // after the title it was created from, so it is destroyed first.
    void Show(bool fromTheMiddle) const {
        Status error = kOk;
        const TitlePtr title(TitleOpen(path_, nullptr, 0, true));
        const ViewerPtr viewer = ViewerCreate(title.get(), error);
        ViewerSetWindow(*viewer, window_, error);
        Require(ViewerJumpToAddress(*viewer, start_, Region::kScrolling, 0, error), "the jump");
        Require(ViewerLayoutTopic(*viewer, &kDisplay, error), "the layout");
        if (fromTheMiddle) MoveThumbToMiddle(*viewer);
        const winkit::ClientDc dc(window_);
        Require(ViewerPaint(*viewer, dc.Handle(), kDisplay, error), "painting");
        GdiFlush();
    }

private:
    static void MoveThumbToMiddle(Viewer& viewer) {
        POINT moved{};
        Status error = kOk;
        // The returned thumb position has to lie between 40 and 60 percent of the range. Without
        // this check, a scroll that went nowhere would pass as a fast one.
        const int thumb = ViewerScrollVertical(viewer, moved, nullptr, nullptr, SB_THUMBPOSITION,
                                               kMaxThumb / 2, error);
        Require(thumb > kMaxThumb * 4 / 10 && thumb < kMaxThumb * 6 / 10, "reaching the middle");
    }

    // Declared first, because path_ is made from it and start_ from the file written there; it is
    // also destroyed last.
    TempDir folder_;
    std::string path_;
    RecordAddress start_;
    HWND window_;
};

// The titles are written once, before measuring, and only Show is repeated. The sizes in the
// printed labels are plain text, so they have to be changed together with kSmallTopic and
// kLargeTopic.
void Compare(const std::string& ratio, const std::string& what, bool fromTheMiddle) {
    const HostWindow window;
    const LongTopic small(kSmallTopic, window.Handle());
    const LongTopic large(kLargeTopic, window.Handle());
    const auto times = MedianMilliseconds(
        {[&] { small.Show(fromTheMiddle); }, [&] { large.Show(fromTheMiddle); }}, kRepeats);
    PrintRow(what + ", 10 KB topic", times[0]);
    PrintRow(what + ", 1 MB topic", times[1]);
    PrintRatio(ratio, times[1] / times[0]);
}

const Benchmark kFirstPaint("first-paint-growth",
                            [] { Compare("first-paint-growth", "jump, layout and paint", false); });
// The thumb moves after the jump and layout at the start of the topic, so this time includes the
// work of the other benchmark except for where it paints.
const Benchmark kThumbJump("thumb-jump-growth",
                           [] { Compare("thumb-jump-growth", "the same from mid-thumb", true); });

}  // namespace
