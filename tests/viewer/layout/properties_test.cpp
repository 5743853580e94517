// What must hold of every layout, whatever the fonts measure.
#include "engine/fts/search/highlight_array.h"
#include "support/probe_window.h"
#include "support/showcase_title.h"
#include "viewer/layout/layout_view.h"
#include "viewer/tidewell/hotspots.h"
#include "viewer/tidewell/viewer_highlights.h"
#include "viewer/tidewell/viewer_settings.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

// Opens one viewer on the showcase title, 300 by 120 pixels, for the tests to share with
// ForEveryLayout. viewer refers into view, so view has to be declared first; the probe state is
// cleared after both are built.
class Showcase : public testing::Test {
protected:
    Showcase() { ProbeWindow::Reset(); }

    // The narrowest width grows with the zoom: 280 starts at 280 for 100% and at 560 for 200%, and
    // both go on in steps of 67 while below 900.
    void ForEveryLayout(int narrowest, const std::function<void(const LayoutFcRecord&)>& check) {
        for (const int zoom : {100, 200}) {
            ViewerSetZoom(viewer, zoom, error);
            for (int width = narrowest * zoom / 100; width < 900; width += 67) {
                for (int topic = 0; topic < kShowcaseTopicCount; ++topic) {
                    SCOPED_TRACE(testing::Message()
                                 << topic << " at " << width << ", " << zoom << "%");
                    view.ShowAtWidth(width, topic);
                    // Without this, an empty layout would pass, as the loop below would have
                    // nothing to check. A failure leaves this helper, not the test that called it.
                    ASSERT_EQ(viewer.fcs.size(), view.Title().Place(topic).body.size());
                    for (const LayoutFcRecord& fc : viewer.fcs) check(fc);
                }
            }
        }
    }

    LayoutView view{ShowcaseTitle(), {300, 120}};
    Viewer& viewer = view.Get();
    Status error = kOk;
};

bool Overlap(const FrameRecord& a, const FrameRecord& b) {
    // Neighbours that share an edge do not overlap: with a ending at x 10 and b starting there,
    // the second comparison is 10 < 10 and fails.
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool IsObject(const FrameRecord& frame) {
    return frame.kind == FrameKind::kPicture || frame.kind == FrameKind::kWindow;
}

// The characters that a layout must show: neither placeholders, spaces nor optional hyphens.
std::string Visible(std::string text) {
    std::erase_if(text, [](char c) { return c == '\0' || c == ' ' || c == '-'; });
    return text;
}

}  // namespace

TEST_F(Showcase, EveryCharacterLiesInExactlyOneFrameInOrder) {
    ForEveryLayout(20, [](const LayoutFcRecord& fc) {
        std::vector<int> framesOfByte(fc.Text().size());
        int32_t lastPosition = -1;
        for (const FrameRecord& frame : fc.frames) {
            if (!frame.HasPosition()) continue;
            // Frames must follow the text without sharing a position, so a start has to lie beyond
            // the last position before it; the -1 above lets the first frame start at 0.
            EXPECT_GT(frame.startPosition, lastPosition);
            lastPosition = frame.lastPosition;
            for (int i = 0; i < frame.text.count; ++i) ++framesOfByte.at(frame.text.offset + i);
        }
        // Only the command that ends a text has no frame after the last one.
        EXPECT_NEAR(lastPosition, fc.charCount - 1, 1);
        for (size_t i = 0; i < framesOfByte.size(); ++i) {
            // A visible character gives 1 here and must be in exactly one frame. A space, hyphen
            // or placeholder gives 0, so it may be in one frame or in none, but two frames are an
            // error for it as well.
            const int required = Visible({fc.Text()[i]}).size();
            EXPECT_TRUE(framesOfByte[i] == 1 || framesOfByte[i] == required) << "byte " << i;
        }
    });
}

TEST_F(Showcase, TextStaysInsideTheDisplayAndClearOfObjects) {
    ForEveryLayout(280, [&](const LayoutFcRecord& fc) {
        const bool mayOverflow = fc.Text().find("does not wrap") != std::string_view::npos;
        for (const FrameRecord& frame : fc.frames) {
            if (frame.kind != FrameKind::kText) continue;
            EXPECT_GE(frame.x, 0) << fc.TextOf(frame);
            EXPECT_TRUE(mayOverflow || frame.Right() <= viewer.DisplayWidth()) << fc.TextOf(frame);
            EXPECT_TRUE(frame.y >= 0 && frame.Bottom() <= fc.height) << fc.TextOf(frame);
            for (const FrameRecord& other : fc.frames) {
                // Text must clear pictures and windows wherever it stands, and text on a line must
                // also clear text that is off the lines. A text frame never fails against itself,
                // as it cannot be both on and off a line.
                const bool mustClear = IsObject(other) || (frame.onLine && !other.onLine &&
                                                           other.kind == FrameKind::kText);
                EXPECT_FALSE(mustClear && Overlap(frame, other)) << fc.TextOf(frame);
            }
        }
    });
}

TEST_F(Showcase, ScrollingDownAndBackRestoresThePixels) {
    for (const int topic :
         {kShowcaseText, kShowcaseParagraphs, kShowcaseTables, kShowcasePictures}) {
        // Every round starts with a fresh Show. If the topic's end cuts the steps down short, the
        // top cuts the steps up short, so the view still lands where it began.
        for (const auto& [down, up] :
             {std::pair{SB_LINEDOWN, SB_LINEUP}, {SB_PAGEDOWN, SB_PAGEUP}, {SB_BOTTOM, SB_TOP}}) {
            view.Show(topic);
            const Pixels before = view.Shown();
            for (int i = 0; i < 3; ++i) view.Scroll(down);
            EXPECT_NE(view.Shown(), before) << topic;
            for (int i = 0; i < 3; ++i) view.Scroll(up);
            EXPECT_EQ(view.Shown(), before) << topic;
        }
    }
}

TEST_F(Showcase, ZoomingAndBackRestoresThePixels) {
    view.Show(kShowcaseText);
    const Pixels before = view.Shown();
    const int height = view.RectOf("Text is").bottom - view.RectOf("Text is").top;
    EXPECT_TRUE(ViewerSetZoom(viewer, 200, error));
    EXPECT_NEAR(view.RectOf("Text is").bottom - view.RectOf("Text is").top, 2 * height, 3);
    EXPECT_NE(view.Shown(), before) << "the window repaints by itself";
    EXPECT_TRUE(ViewerSetZoom(viewer, 100, error));
    EXPECT_EQ(view.Shown(), before);
}

TEST_F(Showcase, HighlightingTwiceRemovesTheMarks) {
    view.Show(kShowcaseText);
    const Pixels plain = view.Shown();
    const auto start = static_cast<uint32_t>(view.Title().Place(kShowcaseText).body[0].text);
    const auto hits =
        std::make_shared<HighlightArray>(0, 0, std::vector<Highlight>{{start + 1, 60}});

    EXPECT_EQ(ViewerSetHighlights(viewer, hits, true, error), nullptr);
    const Pixels marked = view.Shown();
    EXPECT_NE(marked, plain);
    EXPECT_EQ(view.Repaint(), marked);
    // Attaching the array that is already attached gives back null and leaves the marks standing;
    // it does not toggle them off.
    EXPECT_EQ(ViewerSetHighlights(viewer, hits, true, error), nullptr);
    EXPECT_EQ(view.Shown(), marked);

    // XOR with blue turns the white background yellow: 255 ^ 0, 255 ^ 0 and 255 ^ 255 give 255,
    // 255 and 0.
    const GdiPtr<HBRUSH> brush(CreateSolidBrush(RGB(0, 0, 255)));
    ViewerSetHighlightBrush(viewer, brush.get(), R2_XORPEN, error);
    EXPECT_GT(view.Shown().Count(RGB(255, 255, 0)), 0);
    EXPECT_EQ(ViewerSetHighlights(viewer, nullptr, true, error), hits);
    EXPECT_EQ(view.Shown(), plain);
}

TEST_F(Showcase, MarkingHotspotsAndUnmarkingThemLeavesSearchHitsAsTheyWere) {
    const auto start = static_cast<uint32_t>(view.Title().Place(kShowcaseText).body[1].text);
    const GdiPtr<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0)));
    // R2_MERGEPEN ORs the brush with the screen, so black turns red and white stays white. Unlike
    // XOR, a second pass does not undo it, so drawing the hits twice could not bring back the old
    // pixels.
    ViewerSetHighlightBrush(viewer, red.get(), R2_MERGEPEN, error);
    ViewerSetHighlights(
        viewer, std::make_shared<HighlightArray>(0, 0, std::vector<Highlight>{{start + 1, 60}}),
        false, error);
    view.Show(kShowcaseText);
    const Pixels before = view.Shown();
    ViewerShowAllHotspots(viewer, true, error);
    EXPECT_NE(view.Shown(), before);
    ViewerShowAllHotspots(viewer, false, error);
    EXPECT_EQ(view.Shown(), before);
}
