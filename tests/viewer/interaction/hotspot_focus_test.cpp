/*
 * Moves the keyboard focus through the hotspots of one topic that mixes text, pictures, an
 * embedded window and a line wider than the display. The fixture shows the topic and keeps an
 * image of it without focus, against which the tests measure what each move marks. Focus is state
 * in the view, so the order of Tab calls within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/probe_window.h"
#include "support/viewer_window.h"
#include "titlebuilder/picture.h"
#include "viewer/tidewell/hotspots.h"

namespace {

using namespace titlebuilder;

// Returns the paragraph so that calls can be nested: the inner call adds the first jump, and the
// outer one continues after it.
Paragraph& AddJump(Paragraph& paragraph, uint32_t target, std::string_view label) {
    return paragraph.BeginHotspot(HotspotCommand::kJump, target).Text(label).EndHotspot();
}

// The targets of the visible hotspots are 1 to 4, then the window's 100 and 101, then 5.
TitleBuilder MixedHotspots() {
    ProbeWindow::Reset();
    Paragraph text("See ");
    AddJump(AddJump(text, 1, "one").Text(" and "), 2, "two\nlines");
    Paragraph pictures;
    pictures.BeginHotspot(HotspotCommand::kJump, 3)
        .Inline(InlinePicture({SolidDib(20, 20, 0xFF00)}));
    pictures.EndHotspot().Inline(
        InlinePicture({SolidDib(30, 30, 0xFF).Hotspot({5, 5, 20, 20}, HotspotCommand::kPopup, 4)}));
    Paragraph wide;
    // The sixty letters on an unwrapped line push jump 6 past the right edge, so tabbing skips it
    // until the view is scrolled sideways.
    AddJump(AddJump(wide.NoWrap(), 5, "left").Text(std::string(60, 'w')), 6, "beyond the edge");

    TitleBuilder title;
    title.AddTopic("Mixed").Add(text).Add(pictures).Add(EmbeddedWindow("Probe")).Add(wide);
    return title;
}

class HotspotFocusTest : public testing::Test {
protected:
    HotspotFocusTest() {
        view.Show();
        plain = view.Shown();
    }

    bool Tab(bool forward = true) { return ViewerMoveHotspotFocus(view.Get(), forward, error); }

    HotspotInfo Focused() {
        HotspotInfo info;
        ViewerGetFocusedHotspot(view.Get(), info, error);
        return info;
    }

    std::vector<int> TabThrough(bool forward) {
        std::vector<int> targets;
        // The limit of 20 ends the loop should the focus ever go round in circles; seven stops are
        // expected.
        while (targets.size() < 20 && Tab(forward)) {
            targets.push_back(Focused().target);
            // What the focus move painted must equal a full repaint, or remains of the old mark
            // would show.
            EXPECT_EQ(view.Shown(), view.Repaint()) << "at " << targets.back();
        }
        return targets;
    }

    ViewerWindow view{MixedHotspots()};
    Pixels plain;
    Status error = kOk;
};

TEST_F(HotspotFocusTest, VisitsEachVisibleHotspotOnceInBothDirections) {
    std::vector order{1, 2, 3, 4, 100, 101, 5};
    for (const bool forward : {true, false}) {
        // Tabbing past the last hotspot fails and clears the focus. The backward pass therefore
        // starts afresh from the other end, at 5.
        EXPECT_EQ(TabThrough(forward), order);
        EXPECT_EQ(error, kErrNoHotspot);
        EXPECT_EQ(view.Shown(), plain);
        std::ranges::reverse(order);
    }
    Focused();
    EXPECT_EQ(error, kErrNoHotspot);

    view.ScrollSideways(SB_RIGHT);
    EXPECT_EQ(TabThrough(true), std::vector{6});
}

TEST_F(HotspotFocusTest, MarksTheWholeHotspotAndTellsWhereItBegins) {
    Tab();
    EXPECT_EQ(view.Shown().Difference(plain), view.RectOf("one"));

    Tab();
    Tab();
    // From jump 1 the focus went on to 2 and 3, and now steps back to 2, whose label spans two
    // lines.
    Tab(false);
    const RECT first = view.RectOf("two");
    EXPECT_EQ(Focused().rect, first);
    // The reported rectangle covers just "two", but the mark also covers "lines", which begins at
    // the left edge; the difference therefore starts at 0.
    EXPECT_EQ(view.Shown().Difference(plain),
              (RECT{0, first.top, first.right, view.RectOf("lines").bottom}));

    // Three steps from 2 pass 3 and 4 and reach 100, the first hotspot inside the embedded window.
    for (int i = 0; i < 3; ++i) Tab();
    EXPECT_EQ(Focused().rect.top, view.RectsOf(FrameKind::kWindow).at(0).top);
}

TEST_F(HotspotFocusTest, ShowingAllReplacesTheFocusAndIsUndoneByTabbing) {
    Tab();
    EXPECT_TRUE(ViewerShowAllHotspots(view.Get(), true, error));
    // Asking again for what is already in effect returns false.
    EXPECT_FALSE(ViewerShowAllHotspots(view.Get(), true, error));
    EXPECT_TRUE(ProbeWindow::At(0).showsAll);
    const Pixels marked = view.Shown();
    EXPECT_EQ(marked.Difference(plain).bottom, view.RectOf("left").bottom);
    EXPECT_EQ(marked, view.Repaint());

    // Showing all dropped the focus, so this Tab starts over at the first hotspot.
    Tab();
    EXPECT_FALSE(ProbeWindow::At(0).showsAll);
    EXPECT_EQ(view.Shown().Difference(plain), view.RectOf("one"));
}

}  // namespace
