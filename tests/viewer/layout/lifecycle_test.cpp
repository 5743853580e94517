/*
 * Drives viewers through creation, binding, showing, cloning, zooming and destruction and checks
 * what each step leaves behind, above all after a failure. Calls report through a Status
 * reference, and several tests follow a refused call with a good one or a repaint to show that the
 * state survived. Device contexts can come from callbacks, which lets a test fail a layout or call
 * into the viewer in the middle of one.
 */
#include <sstream>

#include "engine/fts/search/highlight_array.h"
#include "support/probe_window.h"
#include "viewer/layout/layout_view.h"
#include "viewer/tidewell/hotspots.h"
#include "viewer/tidewell/selection.h"
#include "viewer/tidewell/viewer_highlights.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_scrolling.h"
#include "viewer/tidewell/viewer_settings.h"

using namespace titlebuilder;

namespace {

// A hundred lines give the view something to scroll. The view is declared first because viewer is
// bound to the object inside it.
class Lifecycle : public testing::Test {
protected:
    LayoutView view{NumberedLines(100)};
    Viewer& viewer = view.Get();
    Status error = kOk;
};

// The lambdas registered below capture nothing, so the state they work on has to live outside
// them.
std::function<HDC(HWND)> onGetDc;
int releasedDcs = 0;

void UseDcCallbacks(Viewer& viewer, std::function<HDC(HWND)> getDc) {
    onGetDc = std::move(getDc);
    releasedDcs = 0;
    ViewerSetGetDcCallback(viewer, [](HWND window) { return onGetDc(window); });
    // ReleaseDC returns 1 when it frees the context and 0 when it does not, so the sum counts the
    // successful releases.
    ViewerSetReleaseDcCallback(viewer,
                               [](HWND window, HDC dc) { releasedDcs += ReleaseDC(window, dc); });
}

}  // namespace

TEST_F(Lifecycle, ATitleCanBeBoundLater) {
    const ViewerPtr late = ViewerCreate(nullptr, error);
    EXPECT_EQ(error, kOk);
    EXPECT_TRUE(ViewerHasScrollRegion(*late)) << "front ends ask this before their first jump";
    std::string path;
    // With no title to bind the call fails, yet the path given is kept and can still be read back.
    EXPECT_FALSE(ViewerBindTitle(*late, nullptr, "kept.t14", error));
    EXPECT_EQ(error, kErrNoTitle);
    EXPECT_EQ(ViewerGetTitle(*late, &path), nullptr);
    EXPECT_EQ(path, "kept.t14");

    EXPECT_TRUE(ViewerBindTitle(*late, view.Title().Get(), nullptr, error));
    EXPECT_EQ(ViewerGetTitle(*late, &path), view.Title().Get());
    EXPECT_STRCASEEQ(path.c_str(), view.Title().Path().c_str());
    EXPECT_TRUE(ViewerJumpToAddress(*late, view.Title().Place(0).body[0].record, Region::kScrolling,
                                    0, error));
    // The jump needs no window but the layout does, and this viewer was created without one.
    EXPECT_FALSE(ViewerLayoutTopic(*late, nullptr, error));
    EXPECT_EQ(error, kErrNoWindow);
}

namespace {

// All that a host can ask of a viewer about its topic and its layout.
std::string Described(Viewer& viewer) {
    // One string for the whole state lets two viewers be compared by a single EXPECT_EQ, with the
    // difference readable in its message. For highlights it tells only whether some are attached.
    std::ostringstream out;
    RecordAddress address = 0;
    Region region{};
    int32_t scroll = 0;
    ViewerGetPosition(viewer, address, region, scroll);
    const SIZE range = ViewerGetScrollRange(viewer);
    const SIZE content = ViewerGetContentSize(viewer);
    int32_t from = 0, fromOffset = 0, to = 0, toOffset = 0;
    out << "position " << address << " " << static_cast<int>(region) << " " << scroll
        << ", regions " << ViewerHasNonScrollRegion(viewer) << ViewerHasScrollRegion(viewer)
        << ", topic " << ViewerGetTopicNumber(viewer) << " "
        << ViewerCopyTopicTitle(viewer).value_or("-") << ", range " << range.cx << "x" << range.cy
        << ", thumbs " << ViewerGetHorzScrollPos(viewer) << " " << ViewerGetVertScrollPos(viewer)
        << ", content " << content.cx << "x" << content.cy << ", selection "
        << ViewerGetSelection(viewer, from, fromOffset, to, toOffset) << ", highlights "
        << (ViewerGetHighlights(viewer) != nullptr) << ", zoom " << ViewerGetZoom(viewer);
    return out.str();
}

}  // namespace

// Another title ends the topic shown, whether or not its address is one of the new title's: the
// viewer is as a new one on that title would be, with the zoom that it had.
TEST(Binding, AnotherTitleLeavesNothingOfTheTopicShownButTheZoom) {
    TitleBuilder many;
    for (int topic = 0; topic < 60; ++topic)
        many.AddTopic("Topic " + std::to_string(topic)).Add("Text of " + std::to_string(topic));
    const TestTitle one(NumberedLines(3));
    LayoutView expected(NumberedLines(3));
    Status error = kOk;
    ASSERT_TRUE(ViewerSetZoom(expected.Get(), 150, error));
    // Taken before Show, so it describes a viewer with a title and a zoom but no topic yet.
    const std::string fresh = Described(expected.Get());
    ASSERT_EQ(expected.Show(), kOk);

    for (const int shown : {59, 0}) {
        SCOPED_TRACE(testing::Message() << "topic " << shown);
        LayoutView view(many);
        ASSERT_TRUE(ViewerSetZoom(view.Get(), 150, error));
        ASSERT_EQ(view.Show(shown), kOk);
        const TopicPosition selected = view.PositionOf("Text");
        ViewerSetSelection(view.Get(), selected.fc, selected.offset, selected.fc,
                           selected.offset + 2);
        ViewerSetHighlights(view.Get(), std::make_shared<HighlightArray>(), true, error);

        EXPECT_TRUE(ViewerBindTitle(view.Get(), one.Get(), nullptr, error));
        EXPECT_EQ(Described(view.Get()), fresh);
        // The zoom goes by way of 100 because asking for the 150 already set would fail with
        // kErrUnchanged. With no topic to lay out, both changes must succeed and leave the fresh
        // state as it was.
        EXPECT_TRUE(ViewerSetZoom(view.Get(), 100, error));
        EXPECT_EQ(error, kOk);
        EXPECT_TRUE(ViewerSetZoom(view.Get(), 150, error));
        EXPECT_EQ(Described(view.Get()), fresh);

        ASSERT_TRUE(ViewerJumpToAddress(view.Get(), one.Place(0).header.record, Region::kScrolling,
                                        0, error));
        ASSERT_TRUE(ViewerLayoutTopic(view.Get(), nullptr, error));
        EXPECT_EQ(view.Repaint(), expected.Repaint());
    }
}

// The missing font file sets the error although a viewer comes back, so a non-null result does not
// imply kOk.
TEST_F(Lifecycle, ATitleWithoutFontsIsReportedButStillGetsAViewer) {
    TitleBuilder builder = NumberedLines(1);
    builder.OmitFile("|FONT");
    const TestTitle title(builder);
    EXPECT_NE(ViewerCreate(title.Get(), error), nullptr);
    EXPECT_EQ(error, kErrNoTitle);
}

TEST_F(Lifecycle, ACloneStartsAtTheSamePlaceAndLeavesTheOriginalAlone) {
    ViewerSetZoom(viewer, 150, error);
    view.Show();
    view.Scroll(SB_PAGEDOWN);
    const Pixels before = view.Shown();
    {
        const ViewerPtr clone = ViewerClone(viewer, error);
        ASSERT_TRUE(ViewerLayoutTopic(*clone, nullptr, error));
        // The last record must match in address and in vertical place, which shows that the clone
        // took over the scrolled position and not just the topic.
        EXPECT_EQ(clone->fcs.back().Address(), viewer.fcs.back().Address());
        EXPECT_EQ(clone->fcs.back().y, viewer.fcs.back().y);
        POINT moved{};
        ViewerScrollVertical(*clone, moved, nullptr, nullptr, SB_BOTTOM, 0, error);
    }
    // The clone is gone by now, so this repaint covers its destruction as well as its scrolling.
    EXPECT_EQ(view.Repaint(), before);
}

TEST_F(Lifecycle, DestroyingFreesTheAttachedHighlights) {
    ViewerPtr other = ViewerCreate(view.Title().Get(), error);
    ViewerSetHighlights(*other, std::make_unique<HighlightArray>(), true, error);
    // A weak pointer watches the array without keeping it alive, so it expires as soon as the
    // viewer drops the last owner.
    const std::weak_ptr attached = ViewerGetHighlights(*other);
    EXPECT_FALSE(attached.expired());
    other.reset();
    EXPECT_TRUE(attached.expired());
}

TEST(HighlightArray, IsReadOnlyWithinItsEntries) {
    const HighlightArray hits{.entries = {{70, 4}}};
    EXPECT_EQ(ViewerHighlightAddress(&hits, 0), 70);
    for (const int index : {-1, 1}) EXPECT_EQ(ViewerHighlightAddress(&hits, index), kNoAddress);
    EXPECT_EQ(ViewerHighlightAddress(nullptr, 0), kNoAddress);
}

TEST_F(Lifecycle, WithoutALayoutNothingIsPaintedOrScrolled) {
    const Pixels blank = view.Repaint();
    view.Show();
    ViewerClearLayout(viewer);
    EXPECT_EQ(view.Repaint(), blank);
    EXPECT_FALSE(ViewerPaint(viewer, nullptr, {}, error));
    EXPECT_EQ(error, kErrNoLayout);
    EXPECT_EQ(view.Scroll(SB_LINEDOWN), kErrNoLayout);
    EXPECT_EQ(ViewerGetVertScrollPos(viewer), kNoThumb);
    // Top and bottom are both 10, so the display has no height and is refused with the error for a
    // missing window.
    const RECT empty{0, 10, 100, 10};
    EXPECT_EQ(view.Show(0, Region::kScrolling, &empty), kErrNoWindow);
    EXPECT_EQ(view.Show(), kOk);
}

// The device context callback runs in the middle of ViewerLayoutTopic, which makes the calls in it
// nested ones. Four of them write their own slot in inner and must report kErrBusy.
// ViewerClearLayout gets no status, so the records still present are the proof that it did
// nothing. A real context is returned at the end so that the outer layout can succeed.
TEST_F(Lifecycle, ACallFromWithinAnotherOneIsRefused) {
    view.Show();
    std::vector<Status> inner(4);
    UseDcCallbacks(viewer, [&](HWND window) {
        POINT moved{};
        ViewerLayoutTopic(viewer, nullptr, inner[0]);
        ViewerPaint(viewer, nullptr, {}, inner[1]);
        ViewerScrollVertical(viewer, moved, nullptr, nullptr, SB_PAGEDOWN, 0, inner[2]);
        ViewerSetZoom(viewer, 200, inner[3]);
        ViewerClearLayout(viewer);
        EXPECT_FALSE(viewer.fcs.empty());
        return GetDC(window);
    });
    EXPECT_TRUE(ViewerLayoutTopic(viewer, nullptr, error));
    EXPECT_EQ(inner, std::vector<Status>(4, kErrBusy));
    // The single release is the outer layout's. A nested call that got as far as asking for a
    // context would have run the callback again within itself.
    EXPECT_EQ(releasedDcs, 1);
}

TEST_F(Lifecycle, AMissingDeviceContextFailsTheCallButNotTheNextOne) {
    UseDcCallbacks(viewer, [](HWND) -> HDC { return nullptr; });
    EXPECT_EQ(view.Show(), kErrNoDeviceContext);
    // The second Show can succeed only if the failed one left no busy state behind.
    UseDcCallbacks(viewer, GetDC);
    EXPECT_EQ(view.Show(), kOk);
}

TEST_F(Lifecycle, AZoomThatCannotBeAppliedChangesNothing) {
    view.Show();
    const Pixels before = view.Shown();
    const auto loseWindow = [&](bool lost) {
        ViewerSetWindow(viewer, lost ? nullptr : view.Handle(), error);
    };
    const auto loseDc = [&](bool lost) {
        if (lost) {
            UseDcCallbacks(viewer, [](HWND) -> HDC { return nullptr; });
        } else {
            UseDcCallbacks(viewer, GetDC);
        }
    };
    const std::tuple<const char*, std::function<void(bool)>, Status> losses[] = {
        {"no window", loseWindow, kErrNoEmbeddedWindow},
        {"no device context", loseDc, kErrNoDeviceContext},
    };
    // Follows the zoom through the rounds: the first fails at 150 and then sets 150, the second
    // fails at 200 and then sets 200.
    int zoom = 100;
    for (const auto& [what, lose, code] : losses) {
        SCOPED_TRACE(what);
        lose(true);
        EXPECT_FALSE(ViewerSetZoom(viewer, zoom + 50, error));
        EXPECT_EQ(error, code);
        EXPECT_EQ(ViewerGetZoom(viewer), zoom);
        lose(false);
        // The pixels were taken at zoom 100, so they can only be compared in the first round.
        if (zoom == 100) {
            EXPECT_EQ(view.Repaint(), before);
        }
        EXPECT_TRUE(ViewerSetZoom(viewer, zoom += 50, error));
        EXPECT_EQ(error, kOk);
    }
}

// A host sets its zoom before it shows anything, and the topic that it shows next is laid out with
// it, however far the host has got.
TEST(Zoom, SetBeforeATopicIsShownIsKeptForIt) {
    // The reference is zoomed after its topic is shown. The views below are zoomed before, and
    // must put the last line in the same rectangle.
    LayoutView zoomedLater(NumberedLines(3));
    Status error = kOk;
    ASSERT_EQ(zoomedLater.Show(), kOk);
    ASSERT_TRUE(ViewerSetZoom(zoomedLater.Get(), 150, error));
    const RECT expected = zoomedLater.RectOf("Line 2");

    for (const bool hasWindow : {false, true}) {
        for (const bool jumped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "window " << hasWindow << ", jumped " << jumped);
            LayoutView view(NumberedLines(3));
            if (!hasWindow) ViewerSetWindow(view.Get(), nullptr, error);
            if (jumped) {
                ASSERT_TRUE(ViewerJumpToAddress(view.Get(), view.Title().Place(0).header.record,
                                                Region::kScrolling, 0, error));
            }
            EXPECT_TRUE(ViewerSetZoom(view.Get(), 150, error));
            EXPECT_EQ(error, kOk);
            EXPECT_EQ(ViewerGetZoom(view.Get()), 150);
            ViewerSetWindow(view.Get(), view.Handle(), error);
            ASSERT_EQ(view.Show(), kOk);
            EXPECT_EQ(view.RectOf("Line 2"), expected);
        }
    }
}

// At 500% each word takes a line of its own, and more lines than a record may have frames. The
// focus stays where it was: on the hotspot, or inside the embedded window.
TEST(Zoom, ThatCannotBeLaidOutIsNotKept) {
    Paragraph paragraph("See ");
    paragraph.BeginHotspot(HotspotCommand::kJump, 7).Text("this").EndHotspot();
    paragraph.Inline(EmbeddedWindow(ProbeWindow::kClassName));
    for (const int tabs : {1, 2}) {
        SCOPED_TRACE(testing::Message() << tabs << " tabs");
        ProbeWindow::Reset();
        // The copy keeps the long text out of paragraph, which the second round uses again.
        LayoutView view(TitleOf({Paragraph(paragraph).Text(Repeated(" abcdefgh", 1000))}));
        ASSERT_EQ(view.Show(), kOk);
        Status error = kOk;
        for (int tab = 0; tab < tabs; ++tab)
            ASSERT_TRUE(ViewerMoveHotspotFocus(view.Get(), true, error));
        const Pixels before = view.Repaint();
        const ProbeWindow& probe = ProbeWindow::At(0);
        const std::string windowBefore = probe.Described();
        EXPECT_FALSE(ViewerSetZoom(view.Get(), 500, error));
        EXPECT_EQ(error, kErrOutOfMemory);
        EXPECT_EQ(ViewerGetZoom(view.Get()), 100);
        EXPECT_EQ(probe.Described(), windowBefore);
        HotspotInfo focused;
        EXPECT_TRUE(ViewerGetFocusedHotspot(view.Get(), focused, error));
        // One tab focuses the hotspot with target 7, and two reach target 100 in the embedded
        // window. The tab after the failure must go on from there, to 100 or 101, instead of
        // starting over.
        EXPECT_EQ(focused.target, tabs == 1 ? 7 : 100);
        EXPECT_EQ(view.Repaint(), before);
        ASSERT_TRUE(ViewerMoveHotspotFocus(view.Get(), true, error));
        ASSERT_TRUE(ViewerGetFocusedHotspot(view.Get(), focused, error));
        EXPECT_EQ(focused.target, tabs == 1 ? 100 : 101);
    }
}

TEST_F(Lifecycle, SettingsAreChecked) {
    // 19 and 501 lie just outside the range of 20 to 500. The 100 is tried before any change
    // succeeds, while it is still the zoom in force.
    for (const auto& [zoom, code] : {std::pair{19, kErrBadArgument},
                                     {501, kErrBadArgument},
                                     {100, kErrUnchanged},
                                     {20, kOk},
                                     {500, kOk}}) {
        EXPECT_EQ(ViewerSetZoom(viewer, zoom, error), code == kOk) << zoom;
        EXPECT_EQ(error, code) << zoom;
    }
    // A negative threshold is not refused but stored as 0.
    ViewerSetKerningThreshold(viewer, -5);
    EXPECT_EQ(ViewerGetKerningThreshold(viewer), 0);
}
