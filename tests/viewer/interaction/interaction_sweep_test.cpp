/*
 * Drives the viewer with random input on damaged variants of a showcase title, to show that hit
 * testing, selecting, copying and printing neither crash nor hang. For each mutated title the
 * steps run in a fixed order on one viewer, so focus and selection left by one step carry over
 * into the next. Few results are checked, because a damaged topic may rightly fail; the checks
 * that remain hold whatever the damage. All choices come from the generator passed in, so adding
 * or reordering draws changes every later choice.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/mutated_titles.h"
#include "support/showcase_title.h"
#include "viewer/tidewell/hotspots.h"
#include "viewer/tidewell/selection.h"
#include "viewer/tidewell/viewer_copy.h"
#include "viewer/tidewell/viewer_print.h"
#include "winkit/gdi.h"

namespace {

// Gives 0 to limit - 1. The limit must be above 0, since the remainder by zero is undefined.
int Below(std::mt19937& random, int limit) { return static_cast<int>(random() % limit); }

// Mostly on a frame, because a damaged topic may put its frames anywhere.
POINT SomePoint(const Viewer& viewer, std::mt19937& random) {
    // Starting with the display keeps the list from being empty, which the remainder below relies
    // on.
    std::vector<RECT> targets{viewer.display};
    for (const LayoutFcRecord& fc : viewer.fcs) {
        for (const FrameRecord& frame : fc.frames) targets.push_back(viewer.ClientRect(fc, frame));
    }
    const RECT rect = targets[random() % targets.size()];
    // A damaged frame can be inside out, hence the absolute values. Adding 2 keeps the limit above
    // zero for an empty frame and lets points fall on or just past the edge: a width of 10 gives
    // offsets 0 to 11.
    return {rect.left + Below(random, std::abs(rect.right - rect.left) + 2),
            rect.top + Below(random, std::abs(rect.bottom - rect.top) + 2)};
}

void FollowHotspots(Viewer& viewer, std::mt19937& random) {
    constexpr int kRoom = 8;
    // The viewer is told of the first half only. The second half stays zero as a guard, and the
    // check at the end fails if a text ran over.
    char buffer[2 * kRoom] = {};
    HotspotInfo hotspot{.bufferSize = kRoom, .buffer = buffer};
    PointInfo point;
    Status error = kOk;
    for (int i = 0; i < 12; ++i) {
        const POINT at = SomePoint(viewer, random);
        ViewerInfoAtPoint(viewer, at.x, at.y, &point, &hotspot, error);
        ViewerMoveHotspotFocus(viewer, Below(random, 3) != 0, error);
        ViewerGetFocusedHotspot(viewer, hotspot, error);
    }
    ViewerShowAllHotspots(viewer, Below(random, 2) != 0, error);
    const int count = ViewerInfoObjectCount(viewer, error);
    // The count is 0 when there are no hotspots, and Below cannot take that as a limit.
    if (count > 0) ViewerInfoNthObject(viewer, Below(random, count), hotspot, error);
    EXPECT_EQ(std::string_view(buffer + kRoom, kRoom), std::string(kRoom, '\0'));
}

void SelectAround(Viewer& viewer, std::mt19937& random) {
    ViewerSetSelectionColors(viewer, Below(random, 2) != 0, RGB(255, 255, 255), RGB(0, 0, 128));
    Status error = kOk;
    for (int i = 0; i < 12; ++i) {
        const POINT at = SomePoint(viewer, random);
        ViewerSelectByMouse(viewer, SelectKind(1 + Below(random, 5)), at.x, at.y,
                            SelectPhase(Below(random, 2)), error);
        ViewerMoveCaret(viewer, CaretStep(2 + Below(random, 6)), Below(random, 2) != 0, error);
        RECT caret{};
        RECT anchor{};
        ViewerGetCaretRect(viewer, caret, anchor);
    }
}

// The region's first record is laid out for copying just as for the display.
bool FirstRecordShowsText(const Viewer& viewer) {
    // A view scrolled away from the region's start says nothing about the first record that a copy
    // would lay out.
    if (viewer.fcs.empty() || viewer.fcs.front().Address() != viewer.RegionStart()) return false;
    return std::ranges::any_of(viewer.fcs.front().frames, [](const FrameRecord& frame) {
        return frame.kind == FrameKind::kText && frame.text.count > 0;
    });
}

void Copy(Viewer& viewer, bool selectionOnly) {
    // Worked out before the copy, and only for whole-region copies, because a selection may
    // rightly hold no text.
    const bool showsText = !selectionOnly && FirstRecordShowsText(viewer);
    Status error = kOk;
    const std::vector<ClipItem> items =
        ClipItemsTake(ViewerCopyItems(viewer, selectionOnly, 0, error));
    // Plain text is expected as the last item, after any richer formats.
    if (showsText && error == kOk) {
        EXPECT_TRUE(!items.empty() && items.back().format == CF_TEXT) << "no text was copied";
    }
    for (const ClipItem& item : items) ClipItemFree(item);
}

struct Paper {
    int sheetsLeft = 30;  // a damaged size may ask for hundreds of pages
    int pagesStarted = 0;
};

BOOL TakeSheet(uintptr_t paper, HDC, const RECT&, const RECT&, BOOL start) {
    Paper& sheets = *reinterpret_cast<Paper*>(paper);
    if (!start) return TRUE;
    ++sheets.pagesStarted;
    // Thirty sheets are granted and the next is refused, which makes the print job stop. The
    // refused one still counts as started.
    return --sheets.sheetsLeft >= 0;
}

// Once the clone has laid the topic out, a page is started, whatever comes after it. Half of the
// pages are lower than a line, which slices every line.
void Print(Viewer& viewer, bool selectionOnly, std::mt19937& random) {
    // The window's own device context stands in for a printer.
    const winkit::ClientDc dc(viewer.window);
    // The heights are 1 to 20 in one half of the cases and 20 to 419 in the other.
    const int height = Below(random, 2) != 0 ? 1 + Below(random, 20) : 20 + Below(random, 400);
    const RECT page{0, 0, 20 + Below(random, 500), height};
    RECT position = page;
    Paper paper;
    const PrintJob job{dc.Handle(), page,      &position,
                       nullptr,     TakeSheet, reinterpret_cast<uintptr_t>(&paper)};
    Status error = kOk;
    ViewerPrint(viewer, selectionOnly, job, error);
    if (error == kOk || error == kErrLayoutFailed) {
        EXPECT_GT(paper.pagesStarted, 0) << error;
    }
}

TEST(InteractionSweep, MutatedTitlesAreHitTestedSelectedCopiedAndPrintedWithoutCrashOrHang) {
    SweepMutatedTitles(ShowcaseTitle(), 40, [](Viewer& viewer, std::mt19937& random) {
        FollowHotspots(viewer, random);
        SelectAround(viewer, random);
        Copy(viewer, Below(random, 2) != 0);
        Print(viewer, Below(random, 2) != 0, random);
    });
}

}  // namespace
