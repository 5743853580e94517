/*
 * Checks where search hits are marked, and that a scroll to a hit or an address either arrives or
 * changes nothing. Tests build a title, show it, attach hits by record and position, and compare
 * pixels, hit rectangles and what embedded windows and host objects were told. For failing scrolls
 * the state is written down as text before the call and compared after it. The probe windows and
 * the host's map outlive a single view, so they are reset before a view that relies on them is
 * made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/fts/search/highlight_array.h"
#include "support/probe_window.h"
#include "support/viewer_window.h"
#include "titlebuilder/picture.h"
#include "viewer/tidewell/hotspots.h"
#include "viewer/tidewell/selection.h"
#include "viewer/tidewell/viewer_highlights.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_scrolling.h"
#include "viewer/tidewell/viewer_settings.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

using namespace titlebuilder;

// A hit by its record in the body of topic 0.
struct Hit {
    size_t record;
    // Counted from the start of the record, where a command takes position 0, so the first
    // character of plain text is at 1.
    int position;
    // Counts characters, not the commands between them; an embedded window is handed the number as
    // it stands.
    uint8_t length;
};

// Replaces the hits that the viewer had; an empty list clears the marks. Hits are numbered in the
// order given, which is what HitRectOf and ToHit count by.
void Attach(ViewerWindow& view, std::initializer_list<Hit> hits) {
    auto array = std::make_shared<HighlightArray>();
    for (const auto& [record, position, length] : hits) {
        const auto start = static_cast<uint32_t>(view.Title().Place(0).body.at(record).text);
        array->entries.push_back({start + position, length});
    }
    Status error = kOk;
    ViewerSetHighlights(view.Get(), array, true, error);
    EXPECT_EQ(error, kOk);
}

RECT HitRectOf(ViewerWindow& view, int n) {
    // Starts out as zeros, so a hit that is not laid out or does not exist compares equal to
    // RECT{}.
    RECT rect{};
    ViewerGetHitRect(view.Get(), n, rect);
    return rect;
}

// A hit's rectangle reaches one pixel beyond the text on the right and at the bottom.
RECT WithMargin(RECT rect) { return {rect.left, rect.top, rect.right + 1, rect.bottom + 1}; }

TEST(SearchHits, MarkExactlyTheirWordsAndLeaveNoTrace) {
    TitleBuilder title;
    title.AddTopic("Hits").Add("one two three").Add("four five");
    ViewerWindow view(title);
    view.Show();
    const Pixels plain = view.Shown();

    Attach(view, {{0, 5, 3}});
    EXPECT_EQ(view.Shown().Difference(plain), view.RectOf("two"));
    EXPECT_EQ(view.Shown(), view.Repaint());
    Attach(view, {{1, 1, 4}});
    EXPECT_EQ(view.Shown().Difference(plain), view.RectOf("four"));
    Attach(view, {});
    EXPECT_EQ(view.Shown(), plain);
}

TEST(SearchHits, EachHasItsOwnRectangleAfterOneThatWraps) {
    TitleBuilder title;
    title.AddTopic("Hits").Add("Wwwwwwww Mmmmmmmm end");
    ViewerWindow view(title, {130, 100});
    view.Show();
    const RECT upper = view.RectOf("Wwwwwwww ");
    const RECT lower = view.RectOf("Mmmmmmmm");
    ASSERT_GE(lower.top, upper.bottom);
    const Pixels plain = view.Shown();

    // The first hit's 17 characters are 8 + 1 + 8, both long words and the space between them, so
    // the last word starts at 19. For a hit on two lines the rectangle is that of the upper piece.
    Attach(view, {{0, 1, 17}, {0, 19, 3}});
    EXPECT_EQ(HitRectOf(view, 0), WithMargin(upper));
    EXPECT_EQ(HitRectOf(view, 1), WithMargin(view.RectOf("end")));
    EXPECT_EQ(HitRectOf(view, 2), RECT{});
    // The two lines are marked once each, and not with one band that the two XORs cancel in.
    for (const RECT& piece : {upper, lower}) {
        EXPECT_NE(view.Shown().At({piece.left, piece.top}), plain.At({piece.left, piece.top}));
    }
}

TEST(SearchHits, PiecesInDifferentFontsShareOneBandAndSkipTheCommands) {
    TitleBuilder title;
    const FontId large = title.AddFont({.points = 20});
    title.AddTopic("Hits").Add(Paragraph("a sun").Font(large).Text("shine day"));
    ViewerWindow view(title);
    view.Show();
    const Pixels plain = view.Shown();

    // Positions 3 to 5 are "sun", 6 is the font command and 7 to 11 are "shine". A length of 8
    // reaches the end of "shine" because the command is not counted.
    Attach(view, {{0, 3, 8}});
    const RECT tall = view.RectOf("shine");
    EXPECT_EQ(HitRectOf(view, 0).top, tall.top);
    EXPECT_EQ(view.Shown().Difference(plain),
              (RECT{view.RectOf("sun").left, tall.top, tall.right, tall.bottom}));
}

TEST(SearchHits, CopyModePaintsTheBrushUnderTheText) {
    constexpr COLORREF kYellow = RGB(255, 255, 0);
    const GdiPtr<HBRUSH> brush(CreateSolidBrush(kYellow));
    TitleBuilder title;
    title.AddTopic("Hits").Add("one two");
    ViewerWindow view(title);
    view.Show();
    Status error = kOk;
    ViewerSetHighlightBrush(view.Get(), brush.get(), R2_COPYPEN, error);
    Attach(view, {{0, 5, 3}});

    const RECT word = view.RectOf("two");
    const int area = (word.right - word.left) * (word.bottom - word.top);
    const int yellow = view.Repaint().Count(kYellow);
    // The brush fills the background, but the letters drawn over it keep some pixels from being
    // yellow; hence more than a third of the area and less than the whole.
    EXPECT_TRUE(yellow > area / 3 && yellow < area) << yellow << " of " << area;
    view.Get().flags.printing = true;
    EXPECT_EQ(view.Repaint().Count(kYellow), 0);
}

TEST(SearchHits, ReachPictureRegionsAndEmbeddedWindows) {
    ProbeWindow::Reset();
    TitleBuilder title;
    title.AddTopic("Hits")
        .Add(StorePicture(title, 1, {SolidDib(40, 40, 0xFF0000).Region({10, 10, 20, 11})}))
        .Add(Paragraph("Text").Inline(EmbeddedWindow("Probe")));
    ViewerWindow view(title);
    view.Show();
    const Pixels plain = view.Shown();

    // "Text" takes positions 1 to 4, so position 5 is the window, which gets the length 9 as its
    // hit.
    Attach(view, {{0, 0, 1}, {0, 1, 1}, {1, 5, 9}});
    EXPECT_EQ(view.Shown().Difference(plain), (RECT{10, 10, 30, 20}));
    EXPECT_EQ(ProbeWindow::At(0).hits, std::vector{9});
    const RECT window = view.RectsOf(FrameKind::kWindow).at(0);
    // The window answers in its own coordinates, here from (1, 2) to (3, 4), and the window's
    // corner is added to them.
    EXPECT_EQ(HitRectOf(view, 2),
              (RECT{window.left + 1, window.top + 2, window.left + 3, window.top + 4}));

    Attach(view, {});
    EXPECT_EQ(view.Shown(), plain);
    EXPECT_TRUE(ProbeWindow::At(0).hits.empty());
}

class FarHits : public testing::Test {
protected:
    // Several blocks of text under a heading, followed by another topic.
    static TitleBuilder Build() {
        TitleBuilder title;
        Topic& topic = title.AddTopic("Long").Heading("Heading");
        for (int i = 0; i < 600; ++i) topic.Add("Line <" + std::to_string(i) + ">");
        title.AddTopic("Next").Add("Elsewhere");
        return title;
    }

    FarHits() { view.Show(); }

    ViewerWindow view{Build()};
    Status error = kOk;
};

TEST_F(FarHits, AreScrolledToTheMiddleInBothDirections) {
    Attach(view, {{100, 6, 5}, {500, 6, 5}});
    EXPECT_EQ(HitRectOf(view, 1), RECT{});
    for (const auto& [n, word] : {std::pair{1, "<500>"}, {0, "<100>"}}) {
        ASSERT_TRUE(ViewerScrollToHit(view.Get(), n, error)) << error;
        EXPECT_NEAR(Center(view.RectOf(word)).y, 150, 1);
    }
}

TEST_F(FarHits, AddressesAreScrolledToTheTopInBothDirections) {
    for (const auto& [record, word] : {std::pair{500, "<500>"}, {3, "<3>"}}) {
        ASSERT_TRUE(
            ViewerScrollToAddress(view.Get(), view.Title().Place(0).body[record].text + 2, error));
        EXPECT_EQ(view.RectOf(word).top, 0);
    }
}

TEST_F(FarHits, AnAddressOutsideTheRegionLeavesTheViewAsItWas) {
    // Away from the top, a view that fell back to the start would be noticed.
    view.Scroll(SB_PAGEDOWN);
    const Pixels before = view.Shown();
    for (const TextAddress address :
         {view.Title().Place(0).heading[0].text + 1, view.Title().Place(1).body[0].text + 1}) {
        EXPECT_FALSE(ViewerScrollToAddress(view.Get(), address, error));
        EXPECT_EQ(error, kErrNotFound);
        EXPECT_EQ(view.Repaint(), before);
    }
}

// Lines 0 to 34, but line 0 holds a hotspot, line 2 an embedded window, line 20 is wider than the
// window, and line 30 is a picture that claims more text positions than it has; after them a record
// that cannot be laid out.
TitleBuilder LinesBeforeDamage(bool withHostObjects = false) {
    TitleBuilder title;
    Topic& topic = title.AddTopic("T");
    topic.Add(Paragraph("Line ").BeginHotspot(HotspotCommand::kJump, 7).Text("<0>").EndHotspot());
    for (int line = 1; line < 35; ++line) {
        Object picture = InlinePicture({SolidDib(20, 20, 0x0000FF)});
        // Ten positions are claimed, so position 5 belongs to this record and yet has no frame to
        // scroll to.
        picture.positions.resize(10);
        Paragraph text("Line <" + std::to_string(line) + ">");
        if (line == 2) text.Inline(EmbeddedWindow(ProbeWindow::kClassName));
        if (withHostObjects && (line == 1 || line == 25))
            text.Inline(EmbeddedWindow(kEmbedHostClass, line == 1 ? "near" : "far"));
        if (line == 20) text.Text(std::string(80, 'W')).NoWrap();
        topic.Add(line == 30 ? picture : text);
    }
    Object damaged = Paragraph("damaged");
    damaged.data.pop_back();
    topic.Add(damaged);
    return title;
}

// All that a host can ask a viewer about where it stands and what it shows.
std::string Described(ViewerWindow& view) {
    // Puts the answers into one string, so that a single comparison covers them and a mismatch
    // shows which one changed. Return values and error codes go in with the rectangles, so a query
    // that starts to fail is noticed too.
    Viewer& viewer = view.Get();
    std::ostringstream out;
    const auto rect = [&](const RECT& r) -> std::ostringstream& {
        out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ") ";
        return out;
    };
    RecordAddress address = 0;
    Region region{};
    int32_t scroll = 0;
    ViewerGetPosition(viewer, address, region, scroll);
    out << "position " << address << " " << static_cast<int>(region) << " " << scroll << "\n";
    const SIZE range = ViewerGetScrollRange(viewer);
    const SIZE extent = ViewerGetScrollExtent(viewer);
    const SIZE content = ViewerGetContentSize(viewer);
    out << "range " << range.cx << "x" << range.cy << ", thumbs " << ViewerGetHorzScrollPos(viewer)
        << " " << ViewerGetVertScrollPos(viewer) << ", extent " << extent.cx << "x" << extent.cy
        << ", content " << content.cx << "x" << content.cy << "\n";
    Status error = kOk;
    HotspotInfo focused;
    const bool hasFocus = ViewerGetFocusedHotspot(viewer, focused, error);
    out << "focus " << hasFocus << " " << error << " " << focused.target << " ";
    rect(focused.rect) << "\n";
    out << "objects " << ViewerInfoObjectCount(viewer, error) << " " << error << "\n";
    for (int n = 0; n < 4; ++n) {
        RECT hit{};
        out << "hit " << n << " " << ViewerGetHitRect(viewer, n, hit) << " ";
        rect(hit) << "\n";
    }
    RECT caret{};
    RECT anchor{};
    ViewerGetCaretRect(viewer, caret, anchor);
    int32_t from = 0, fromOffset = 0, to = 0, toOffset = 0;
    out << "selection " << ViewerGetSelection(viewer, from, fromOffset, to, toOffset) << " " << from
        << ":" << fromOffset << " " << to << ":" << toOffset << " ";
    rect(caret);
    rect(anchor) << "\n";
    for (const POINT point : {POINT{30, 8}, POINT{200, 150}}) {
        PointInfo info;
        HotspotInfo hotspot;
        const bool found = ViewerInfoAtPoint(viewer, point.x, point.y, &info, &hotspot, error);
        out << "at " << point.x << "," << point.y << ": " << found << " " << info.flags << " "
            << info.fcAddress << ":" << info.charOffset << " " << hotspot.target << "\n";
    }
    return out.str();
}

// A call that moves the view, or tries to.
using Scroll = std::function<bool(ViewerWindow&, Status&)>;

Scroll ToAddress(size_t record, int position) {
    // Captures by value, since the parameters are gone by the time the scroll runs. The address is
    // looked up then, in the title of the view passed in.
    return [record, position](ViewerWindow& view, Status& error) {
        const TextAddress address = view.Title().Place(0).body.at(record).text + position;
        return ViewerScrollToAddress(view.Get(), address, error);
    };
}

Scroll ToHit(int n) {
    return
        [n](ViewerWindow& view, Status& error) { return ViewerScrollToHit(view.Get(), n, error); };
}

TEST(SearchHits, AScrollThatFailsPutsBackAllThatAHostCanAskOrSee) {
    const std::tuple<const char*, Scroll, Status> cases[] = {
        {"an address that is nowhere", ToAddress(30, 5), kErrNotFound},
        {"an address that cannot be reached", ToAddress(35, 1), kErrNotFound},
        {"a hit that is nowhere", ToHit(2), kErrHitNotFound},
        {"an address next to the damage", ToAddress(33, 1), kErrLayoutFailed},
        {"a hit next to the damage", ToHit(3), kErrLayoutFailed},
    };
    // One Tab focuses the hotspot of line 0, two the first hotspot inside the window.
    for (const int tabs : {1, 2}) {
        for (const auto& [what, scroll, code] : cases) {
            SCOPED_TRACE(testing::Message() << what << ", " << tabs << " tabs");
            ProbeWindow::Reset();
            ViewerWindow view(LinesBeforeDamage());
            ASSERT_EQ(view.Show(), kOk);
            // The order sets the numbers used in the table above: hit 2 is on the picture's
            // missing position and hit 3 next to the damage. Hit 1 sits on the window, at position
            // 9 after the 8 characters of "Line <2>".
            Attach(view, {{1, 1, 4}, {2, 9, 1}, {30, 5, 1}, {33, 1, 4}});
            const TopicPosition selected = view.PositionOf("<3>");
            ViewerSetSelection(view.Get(), selected.fc, selected.offset, selected.fc,
                               selected.offset + 2);
            Status error = kOk;
            for (int tab = 0; tab < tabs; ++tab)
                ASSERT_TRUE(ViewerMoveHotspotFocus(view.Get(), true, error));
            const Pixels before = view.Repaint();
            const std::string described = Described(view);
            const ProbeWindow& probe = ProbeWindow::At(0);
            const std::string windowBefore = probe.Described();
            ASSERT_EQ(ViewerGetScrollRange(view.Get()).cx, 0) << "the wide line is out of view";
            ASSERT_EQ(probe.hits, std::vector{1});

            EXPECT_FALSE(scroll(view, error));
            EXPECT_EQ(error, code);
            EXPECT_EQ(Described(view), described);
            EXPECT_EQ(probe.Described(), windowBefore);
            EXPECT_EQ(view.Repaint(), before);
            // Asked again after the repaint, since painting could bring out a change that the call
            // itself left pending.
            EXPECT_EQ(probe.Described(), windowBefore);
            // The next Tab goes on from where the focus was.
            HotspotInfo focused;
            ASSERT_TRUE(ViewerMoveHotspotFocus(view.Get(), true, error));
            ASSERT_TRUE(ViewerGetFocusedHotspot(view.Get(), focused, error));
            EXPECT_EQ(focused.target, tabs == 1 ? 100 : 101);
        }
    }

    // A scroll that succeeds leaves the window behind, and takes its focus.
    ProbeWindow::Reset();
    ViewerWindow view(LinesBeforeDamage());
    ASSERT_EQ(view.Show(), kOk);
    Status error = kOk;
    for (int tab = 0; tab < 2; ++tab) ASSERT_TRUE(ViewerMoveHotspotFocus(view.Get(), true, error));
    ASSERT_TRUE(ToAddress(10, 1)(view, error)) << error;
    EXPECT_EQ(ProbeWindow::At(0).focus, -1);
    EXPECT_FALSE(ProbeWindow::At(0).IsShown());
    HotspotInfo focused;
    EXPECT_FALSE(ViewerGetFocusedHotspot(view.Get(), focused, error));
}

// What the host has been told of its objects: where each one is shown, by its text.
std::map<std::string, RECT> hostShows;

// Keeps the latest place per object: a show replaces the entry for its text, and any other code
// removes it. Two objects with the same text would share an entry.
void NoteHostObject(uint32_t, int code, int left, int top, int right, int bottom,
                    const char* text) {
    if (code == EWIN_CB_SHOW) {
        hostShows[text] = {left, top, right, bottom};
    } else {
        hostShows.erase(text);
    }
}

// Lists the objects in the order of their text, because the map is sorted, so "far" would come
// before "near". Of each rectangle just the left and top edges are included.
std::string HostSees() {
    std::ostringstream out;
    for (const auto& [text, rect] : hostShows)
        out << text << " at " << rect.left << "," << rect.top << "; ";
    return out.str();
}

// Host objects stand where the host was told last: a scroll, a zoom or a jump that fails tells it
// nothing that lasts, neither before the next paint nor after it. The object of line 1 is on the
// screen, that of line 25 off it; the focus is on a hotspot, or inside an embedded window.
TEST(SearchHits, AScrollZoomOrJumpThatFailsLeavesHostObjectsAsTheyWere) {
    const Scroll zoom = [](ViewerWindow& view, Status& error) {
        return ViewerSetZoom(view.Get(), 500, error);
    };
    // The topic has no heading, so its non-scrolling region has nothing to lay out.
    const Scroll jump = [](ViewerWindow& view, Status& error) {
        const RecordAddress topic = view.Title().Place(0).header.record;
        return ViewerJumpToAddress(view.Get(), topic, Region::kNonScrolling, 0, error);
    };
    const Scroll lineUp = [](ViewerWindow& view, Status& error) {
        POINT moved{};
        return ViewerScrollVertical(view.Get(), moved, nullptr, nullptr, SB_LINEUP, 0, error) < 0;
    };
    // At 500% each word of this paragraph takes a line, more than a record may have frames.
    TitleBuilder zoomed;
    Paragraph crowded("See ");
    crowded.BeginHotspot(HotspotCommand::kJump, 7).Text("this").EndHotspot();
    // The window and the host object come before the thousand words in the same record, so they
    // are on the display at 100% and at stake when that record fails at 500%.
    crowded.Inline(EmbeddedWindow(ProbeWindow::kClassName))
        .Inline(EmbeddedWindow(kEmbedHostClass, "near"));
    for (int word = 0; word < 1000; ++word) crowded.Text(" abcdefgh");
    zoomed.AddTopic("T").Add(crowded).Add(
        Paragraph("after").Inline(EmbeddedWindow(kEmbedHostClass, "far")));

    const std::tuple<const char*, Scroll, Status, bool> cases[] = {
        {"an address that is nowhere", ToAddress(30, 5), kErrNotFound, false},
        {"an address that cannot be reached", ToAddress(35, 1), kErrNotFound, false},
        {"an address next to the damage", ToAddress(33, 1), kErrLayoutFailed, false},
        {"a hit that is nowhere", ToHit(2), kErrHitNotFound, false},
        {"a hit next to the damage", ToHit(3), kErrLayoutFailed, false},
        {"a jump to no topic", jump, kErrNoLayout, false},
        {"a line up at the top", lineUp, kErrNothingMoved, false},
        {"a zoom that cannot be laid out", zoom, kErrOutOfMemory, true},
    };
    for (const int tabs : {1, 2}) {
        for (const auto& [what, failing, code, zooms] : cases) {
            SCOPED_TRACE(testing::Message() << what << ", " << tabs << " tabs");
            ProbeWindow::Reset();
            // The map is global, and the viewers of earlier rounds have written to it.
            hostShows.clear();
            ViewerWindow view(zooms ? zoomed : LinesBeforeDamage(true));
            Status error = kOk;
            ASSERT_TRUE(ViewerSetEmbedCallback(view.Get(), NoteHostObject, 0, error));
            ASSERT_EQ(view.Show(), kOk);
            // The zoomed title has two records, so at() would throw for these hits.
            if (!zooms) Attach(view, {{1, 1, 4}, {2, 9, 1}, {30, 5, 1}, {33, 1, 4}});
            for (int tab = 0; tab < tabs; ++tab)
                ASSERT_TRUE(ViewerMoveHotspotFocus(view.Get(), true, error));
            const Pixels before = view.Repaint();
            const std::string seen = HostSees();
            // Also proves that "far" is not shown, as it would sort first.
            ASSERT_EQ(seen.substr(0, 8), "near at ");

            EXPECT_FALSE(failing(view, error));
            EXPECT_EQ(error, code);
            EXPECT_EQ(HostSees(), seen) << "right after the call";
            // Carries out a paint that is still pending, while Repaint further down asks for
            // another; a stray notification could come with either.
            UpdateWindow(view.Handle());
            EXPECT_EQ(HostSees(), seen) << "once the viewer is painted";
            EXPECT_EQ(view.Repaint(), before);
            EXPECT_EQ(HostSees(), seen) << "after a repaint";
        }
    }

    // A scroll that succeeds tells the host that the object has left the screen.
    hostShows.clear();
    ViewerWindow view(LinesBeforeDamage(true));
    Status error = kOk;
    ViewerSetEmbedCallback(view.Get(), NoteHostObject, 0, error);
    view.Show();
    ASSERT_EQ(HostSees().substr(0, 8), "near at ");
    ASSERT_TRUE(ToAddress(10, 1)(view, error)) << error;
    EXPECT_EQ(HostSees(), "");
}

}  // namespace
