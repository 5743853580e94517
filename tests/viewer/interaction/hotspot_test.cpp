/*
 * Asks the viewer what lies at given points and which hotspots a region holds, then checks kind,
 * target, rectangle and text against the topic that was built. Probed makes one point query and
 * keeps all its results, with a buffer filled so that written bytes can be told from untouched
 * ones. The cases cover text, pictures, embedded windows, scrolled views and damaged records.
 * Listing the hotspots goes by index through the whole region, not just the visible part, and must
 * not change the display.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/common/hash.h"
#include "support/probe_window.h"
#include "support/viewer_window.h"
#include "titlebuilder/picture.h"
#include "viewer/tidewell/hotspots.h"

namespace {

using namespace titlebuilder;

// Everything that a front end learns about one point.
struct Probed {
    // The buffer is one byte larger than the default size passed on. The status starts at -1, so
    // finding kOk afterwards proves that the query set it, even when nothing is hot at the point.
    Probed(ViewerWindow& view, POINT at, int bufferSize = 31) {
        buffer.fill('#');
        hotspot.buffer = buffer.data();
        hotspot.bufferSize = bufferSize;
        Status error = -1;
        isHot = ViewerInfoAtPoint(view.Get(), at.x, at.y, &point, &hotspot, error);
        EXPECT_EQ(error, kOk);
        EXPECT_EQ(isHot, (point.flags & kPointOnHotspot) != 0);
    }

    // What was written into the buffer.
    std::string Written() const {
        // Strips the '#' filler from the end but keeps a terminating zero, so "Run()" comes back
        // as six characters. An untouched buffer gives an empty string, because find_last_not_of
        // returns npos and npos + 1 is 0.
        const std::string_view all(buffer.data(), buffer.size());
        return std::string(all.substr(0, all.find_last_not_of('#') + 1));
    }

    bool isHot;
    PointInfo point;
    HotspotInfo hotspot;
    std::array<char, 32> buffer;
};

using namespace std::string_literals;

TEST(HitTest, TellsTextByPositionAndStyleWhereverTheDisplayLies) {
    TitleBuilder title;
    title.AddStyle({.id = 3});
    const FontId styled = title.AddFont({.styleId = 3});
    title.AddTopic("Text")
        .Add("First")
        .Add(Paragraph("plain ").Font(styled).Text("Xyz"))
        .Add("Last");
    ViewerWindow view(title);
    // The display does not start at the window's origin, so an answer that forgot its offset of 30
    // and 50 would name the wrong text.
    const RECT display{30, 50, 400, 300};
    view.Show(0, Region::kScrolling, &display);

    // Text without a style reports -1, while the font with style id 3 is expected to report 2.
    for (const auto& [letter, style] : {std::pair{"F", -1}, {"p", -1}, {"y", 2}, {"L", -1}}) {
        const PointInfo point = Probed(view, Center(view.RectOf(letter))).point;
        EXPECT_EQ((TopicPosition{point.fcAddress, point.charOffset}), view.PositionOf(letter))
            << letter;
        EXPECT_EQ(std::tuple(point.kind, point.flags, point.style),
                  std::tuple(PointKind::kText, kPointOnText, style));
    }
    // This point is inside the display but to the right of the short first line.
    EXPECT_EQ(Probed(view, {390, 55}).point.kind, PointKind::kNothing);
}

TEST(HitTest, ANarrowGapBelongsToTheLineBelowButIsNotItsHotspot) {
    TitleBuilder title;
    title.AddTopic("Gaps")
        .Add(Paragraph().Jump("a", "Near").Spacing(21, 0))  // 14 pixels
        .Add(Paragraph().Jump("a", "Far").Spacing(23, 0));  // 15 pixels
    ViewerWindow view(title);
    view.Show();

    const RECT close = view.RectOf("Near");
    // Five pixels above the label is still in the spacing. The 14-pixel gap counts as text of the
    // line below, whereas the same distance above "Far", in a 15-pixel gap, finds nothing.
    const Probed inGap(view, {close.left + 2, close.top - 5});
    EXPECT_EQ(inGap.point.kind, PointKind::kText);
    EXPECT_FALSE(inGap.isHot);
    EXPECT_EQ(Probed(view, {2, view.RectOf("Far").top - 5}).point.kind, PointKind::kNothing);

    // Right and bottom are exclusive: one pixel less on each is the last point inside the hotspot,
    // and the corner itself is already outside it, though still on text.
    EXPECT_TRUE(Probed(view, {close.right - 1, close.bottom - 1}).isHot);
    const Probed onEdge(view, {close.right, close.bottom});
    EXPECT_EQ(onEdge.point.kind, PointKind::kText);
    EXPECT_FALSE(onEdge.isHot);
}

TEST(Hotspots, TellWhereEveryCommandLeads) {
    using enum HotspotCommand;
    const std::tuple<HotspotCommand, bool, HotspotKind> cases[] = {
        {kMacro, false, HotspotKind::kMacro},
        {kMacro, true, HotspotKind::kMacro},
        {kJump, false, HotspotKind::kJump},
        {kJump, true, HotspotKind::kJump},
        {kPopup, true, HotspotKind::kPopup},
        {kJumpByValue, false, HotspotKind::kJumpByValue},
        {kJumpByValue, true, HotspotKind::kOther},
        {kPopupByValue, false, HotspotKind::kPopupByValue},
        {kJumpByText, true, HotspotKind::kJumpByText},
        {kPopupByText, false, HotspotKind::kPopupByText}};
    TitleBuilder title;
    Topic& topic = title.AddTopic("Commands");
    for (const auto& [command, twin, kind] : cases) {
        Paragraph line;
        // A command leads either to a text or to a number, and the builder call has to match the
        // kind.
        if (HotspotCarriesText(static_cast<uint8_t>(command))) {
            line.BeginHotspot(command, "target", twin);
        } else {
            // The top bit is set, so the test also shows that the target's 32 bits survive; the
            // result is cast to uint32_t before it is compared.
            line.BeginHotspot(command, 0x87654321, twin);
        }
        topic.Add(line.Text("Label").EndHotspot());
    }
    ViewerWindow view(title);
    view.Show();

    // Each case has its own paragraph with one label, so label i belongs to case i.
    const std::vector<RECT> labels = view.RectsOf(FrameKind::kText);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto [command, twin, kind] = cases[i];
        const Probed probed(view, Center(labels.at(i)));
        EXPECT_EQ(probed.hotspot.kind, kind);
        EXPECT_EQ(probed.hotspot.rect, labels[i]);
        const bool text = HotspotCarriesText(static_cast<uint8_t>(command));
        EXPECT_EQ(probed.Written(), text ? "target\0"s : "");
        // Seven is the six letters of "target" plus the terminating zero; a command that leads to
        // a number needs no room.
        EXPECT_EQ(probed.hotspot.neededSize, text ? 7 : 0);
        EXPECT_EQ(static_cast<uint32_t>(probed.hotspot.target), text ? 0 : 0x87654321);
    }
}

TEST(Hotspots, TextIsWrittenOnlyWhenAllOfItFits) {
    TitleBuilder title;
    title.AddTopic("Macro").Add(Paragraph().Macro("Run()", "Label"));
    ViewerWindow view(title);
    view.Show();

    // "Run()" needs 6 bytes with its zero. A size of 5 would hold the letters alone, so nothing is
    // written, yet the needed size is reported each time.
    for (const int size : {-1, 0, 5, 6}) {
        const Probed probed(view, Center(view.RectOf("Label")), size);
        EXPECT_EQ(probed.hotspot.neededSize, 6);
        EXPECT_EQ(probed.Written(), size == 6 ? "Run()\0"s : "") << size;
    }
}

TEST(Hotspots, TextIsReadOnlyWithinItsRecord) {
    Variant unterminated =
        SolidDib(20, 20, 0).Hotspot({0, 0, 20, 20}, HotspotCommand::kMacro, "abc");
    // Dropping the last byte removes the zero after "abc", so the reader has to stop at the end of
    // the data and add a terminator of its own.
    unterminated.picture.hotspots.data.pop_back();
    Variant outside = unterminated;
    // The copy has the same three bytes left, so an offset of 4 points past them and the hotspot
    // must not be reported.
    outside.picture.hotspots.entries[0].value = 4;
    TitleBuilder title;
    const auto macro = static_cast<TextCommand>(HotspotCommand::kMacro);
    // The command's data is a two-byte length of 2 and then "hi", with no zero behind it.
    title.AddTopic("Damaged")
        .Add(Paragraph().Command(macro, Bytes{2, 0, 'h', 'i'}).Text("Label").EndHotspot())
        .Add(InlinePicture({unterminated}))
        .Add(InlinePicture({outside}));
    ViewerWindow view(title);
    view.Show();

    const std::vector<RECT> pictures = view.RectsOf(FrameKind::kPicture);
    EXPECT_EQ(Probed(view, Center(view.RectOf("Label"))).Written(), "hi\0"s);
    EXPECT_EQ(Probed(view, Center(pictures.at(0))).Written(), "abc\0"s);
    EXPECT_FALSE(Probed(view, Center(pictures.at(1))).isHot);
}

TEST(Hotspots, InAPictureComeBeforeTheOneAroundIt) {
    // The string literal suffix keeps the embedded zeros; a plain C string would end at the first
    // one.
    const std::string prefixed = "\x01\x10\0\0\0file"s;
    Variant map = SolidDib(80, 20, 0xFF0000);
    map.Popup({0, 0, 20, 20}, "inner")
        .Hotspot({20, 0, 20, 20}, HotspotCommand::kJumpByText, prefixed);
    TitleBuilder title;
    title.AddTopic("Map").Add(Paragraph()
                                  .BeginHotspot(HotspotCommand::kJump, 5)
                                  .Inline(InlinePicture({map}))
                                  .EndHotspot());
    ViewerWindow view(title);
    view.Show();

    const Probed popup(view, {10, 10});
    // A popup by name is stored as the hash of the name, not as text.
    EXPECT_EQ(std::tuple(popup.point.kind, popup.hotspot.kind, uint32_t(popup.hotspot.target)),
              std::tuple(PointKind::kObject, HotspotKind::kPopup, HashName("inner")));
    const Probed byText(view, {30, 10});
    EXPECT_EQ(byText.Written(), prefixed + '\0');
    // The target comes from the four little-endian bytes after the first one, 10 00 00 00. The
    // needed size is 4 + 7 = 11, so the next query, with room for 10, leaves the buffer untouched.
    EXPECT_EQ(std::pair(byText.hotspot.target, byText.hotspot.neededSize), std::pair(0x10, 4 + 7));
    EXPECT_EQ(Probed(view, {30, 10}, 10).Written(), "");
    // The inner hotspots cover x from 0 to 40. At 60 the point is on the picture but outside both,
    // so the jump around the picture answers.
    EXPECT_EQ(Probed(view, {60, 10}).hotspot.target, 5);
}

TEST(Hotspots, EmbeddedWindowsAnswerForThemselvesInAScrolledView) {
    ProbeWindow::Reset();
    TitleBuilder title;
    title.AddTopic("Wide").Add("Above").Add(
        Paragraph("Before it").Inline(EmbeddedWindow("Probe")).Text(std::string(99, 'w')).NoWrap());
    ViewerWindow view(title);
    view.Show();
    ASSERT_EQ(view.ScrollSideways(SB_LINERIGHT), kOk);

    const RECT window = view.RectsOf(FrameKind::kWindow).at(0);
    // The point is 5 pixels into the window's second hotspot, which starts 30 pixels from the
    // window's left edge. Its rectangle must come back in the view's coordinates, sideways scroll
    // included.
    const Probed probed(view, {window.left + 35, window.top + 5});
    EXPECT_EQ(probed.point.flags, kPointOnHotspot | kPointOnWindow);
    EXPECT_EQ(probed.point.window, ProbeWindow::At(0).window);
    EXPECT_EQ(probed.hotspot.target, 101);
    EXPECT_EQ(probed.hotspot.rect,
              (RECT{window.left + 30, window.top, window.right, window.bottom}));
}

TEST(Hotspots, AreListedThroughTheWholeRegionWithoutDisturbingTheView) {
    ProbeWindow::Reset();
    const Variant map =
        SolidDib(20, 20, 0).Hotspot({0, 0, 9, 9}, HotspotCommand::kJump, 3).Region({});
    TitleBuilder title;
    Topic& topic = title.AddTopic("Many").Heading(Paragraph().Jump("a", "Not in the region"));
    topic.Add(Paragraph().BeginHotspot(HotspotCommand::kJump, 1).Text("two\nlines").EndHotspot());
    topic.Add(EmbeddedWindow("Probe"));
    // The filler pushes the last paragraph below the display, so that listing has to go beyond
    // what is laid out for the screen.
    for (int i = 0; i < 60; ++i) topic.Add("Filler");
    topic.Add(
        Paragraph().BeginHotspot(HotspotCommand::kJump, 2).Inline(InlinePicture({map})).Text("on"));
    ViewerWindow view(title);
    view.Show();
    const Pixels before = view.Shown();

    Status error = kOk;
    EXPECT_EQ(ViewerInfoObjectCount(view.Get(), error), 5);
    std::vector<int> targets;
    // The number of targets found so far is the next index, and the loop ends when an index past
    // the last hotspot fails with kErrNoHotspot. The surrounding jump 2 is listed before 3 inside
    // its picture, although a hit test prefers the inner one.
    for (HotspotInfo info; ViewerInfoNthObject(view.Get(), std::ssize(targets), info, error);) {
        targets.push_back(info.target);
    }
    EXPECT_EQ(targets, (std::vector{1, 100, 101, 2, 3}));
    EXPECT_EQ(error, kErrNoHotspot);
    EXPECT_EQ(view.Shown(), before);
    EXPECT_EQ(view.Repaint(), before);
    EXPECT_TRUE(ProbeWindow::At(0).IsShown());
}

}  // namespace
