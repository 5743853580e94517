#include "encyclopedia_fixture.h"
#include "winkit/geometry.h"
#include "winkit/window_query.h"

namespace {

using Browsing = OpenEncyclopediaTest;

TEST_F(Browsing, PanesFollowHotspotsButtonsAndBackInStep) {
    EXPECT_EQ(ShownLabels(window_), InStep("top"));
    Follow(main_, "313");
    EXPECT_EQ(ShownLabels(window_), InStep("313"));
    Follow(companion_, "075");
    EXPECT_EQ(ShownLabels(window_), InStep("075"));
    for (const char* context : {"313", "top", "top"}) {
        ClickButton(window_, IDC_BACK);
        EXPECT_EQ(ShownLabels(window_), InStep(context));
    }
    ClickButton(window_, IDC_INDUSTRY);
    EXPECT_EQ(ShownLabels(window_), InStep("INDUSTRY"));
    ClickButton(window_, IDC_PROFESSION);
    EXPECT_EQ(ShownLabels(window_), InStep("top"));
}

TEST_F(Browsing, JumpWithinATopicIsABackStepForEveryPane) {
    Follow(main_, "075");
    Follow(main_, "075");
    for (const char* context : {"075", "top"}) {
        ClickButton(window_, IDC_BACK);
        EXPECT_EQ(ShownLabels(window_), InStep(context));
    }
}

TEST_F(Browsing, BackReturnsToThePlaceWithinTheTopic) {
    Follow(main_, "LONG");
    Follow(main_, "LONG_END");
    const int thumb = GetScrollPos(main_, SB_VERT);
    EXPECT_GT(thumb, 0);
    Follow(main_, "075");
    ClickButton(window_, IDC_BACK);
    EXPECT_EQ(ShownLabels(window_), (Texts{"about LONG", "heading LONG", "LONG_END"}));
    EXPECT_EQ(GetScrollPos(main_, SB_VERT), thumb);
}

TEST_F(Browsing, StripRecoversAfterATopicWithoutHeading) {
    Follow(main_, "untitled");
    EXPECT_EQ(ShownLabel(main_), "untitled");
    Follow(main_, "075");
    EXPECT_EQ(ShownLabels(window_), InStep("075"));
    ClickButton(window_, IDC_BACK);
    ClickButton(window_, IDC_BACK);
    EXPECT_EQ(ShownLabels(window_), InStep("top"));
}

TEST_F(Browsing, BackRemembersNineteenJumpsAndAFailedOneCostsNone) {
    for (int jump = 0; jump < 25; ++jump) Follow(main_, jump % 2 ? "075" : "313");
    ClickButton(window_, IDC_PROFESSION);
    Follow(main_, "missing");
    EXPECT_EQ(ShownLabels(window_), InStep("top"));

    int steps = 0;
    for (std::string shown = "top"; steps < 30; ++steps) {
        ClickButton(window_, IDC_BACK);
        if (std::exchange(shown, ShownLabel(main_)) == ShownLabel(main_)) break;
        EXPECT_EQ(ShownLabels(window_), InStep(shown));
    }
    EXPECT_EQ(steps, 19);
}

TEST_F(Browsing, ReleasingTheButtonAwayFromAHotspotDoesNotJump) {
    SendMouse(main_, WM_LBUTTONDOWN, FindLabel(main_, "to 075").value(), MK_LBUTTON);
    SendMouse(main_, WM_LBUTTONUP, FindLabel(main_, "to 313").value());
    EXPECT_EQ(ShownLabel(main_), "top");
}

TEST_F(Browsing, ArrowKeysAndSpaceFollowAHotspot) {
    ClickAt(main_, {400, 150});
    ASSERT_EQ(GetFocus(), main_);
    for (const UINT key : {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_LEFT, VK_SPACE}) PressKey(main_, key);
    EXPECT_EQ(ShownLabels(window_), InStep("313"));
}

TEST_F(Browsing, CursorTellsTextFromHotspots) {
    const auto cursorAt = [&](POINT point) {
        SendMouse(main_, WM_MOUSEMOVE, point);
        return GetCursor();
    };
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    const HCURSOR beam = LoadCursorA(nullptr, IDC_IBEAM);
    EXPECT_EQ(cursorAt(FindLabel(main_, "top").value()), beam);
    EXPECT_EQ(cursorAt({400, 160}), arrow);
    const HCURSOR hand = cursorAt(FindLabel(main_, "to 075").value());
    EXPECT_TRUE(hand && hand != arrow && hand != beam);
}

TEST_F(Browsing, ResizingStretchesTheMainPaneAndCarriesTheButtons) {
    const std::vector<HWND> children = ChildWindows(window_);
    std::vector<RECT> before;
    for (const HWND child : children) before.push_back(winkit::RectInParent(child));
    const RECT frame = winkit::WindowRect(window_);
    MoveWindow(window_, 0, 0, winkit::Width(frame) + 80, winkit::Height(frame) + 50, TRUE);

    for (size_t i = 0; i < children.size(); ++i) {
        if (!IsWindowVisible(children[i])) continue;
        const bool button = winkit::WindowClassName(children[i]) == "Button";
        RECT expected = button ? winkit::Shifted(before[i], 0, 50) : before[i];
        if (!button) expected.right += 80;
        if (children[i] == main_) expected.bottom += 50;
        const RECT actual = winkit::RectInParent(children[i]);
        EXPECT_TRUE(EqualRect(&actual, &expected)) << winkit::WindowText(children[i]);
    }
    EXPECT_EQ(ShownLabels(window_), InStep("top"));

    MINMAXINFO limits{};
    SendMessageA(window_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, winkit::Width(frame));
    EXPECT_EQ(limits.ptMinTrackSize.y, winkit::Height(frame) / 2);
    EXPECT_EQ(limits.ptMaxSize.x, 512);
}

TEST_F(Browsing, SmallestWindowKeepsItsButtonsClearAndItsTopicForLater) {
    Follow(main_, "313");
    const RECT frame = winkit::WindowRect(window_);
    MoveWindow(window_, 0, 0, winkit::Width(frame), winkit::Height(frame) / 2, TRUE);
    const RECT pane = winkit::RectInParent(main_);
    const RECT button = winkit::RectInParent(GetDlgItem(window_, IDC_BACK));
    RECT overlap;
    EXPECT_FALSE(IntersectRect(&overlap, &pane, &button));

    ClickButton(window_, IDC_INDUSTRY);
    MoveWindow(window_, 0, 0, winkit::Width(frame), winkit::Height(frame), TRUE);
    EXPECT_EQ(ShownLabels(window_), InStep("INDUSTRY"));
}

TEST_F(Browsing, EscapeClosesEveryWindowAndReopeningStartsAfresh) {
    Follow(main_, "313");
    OpenWith(IDC_SEARCH, kSearchCaption);
    OpenWith(IDC_OPEN_HELP, "Help");
    PressKey(main_, VK_ESCAPE);
    EXPECT_EQ(VisibleTopWindows(), std::vector{host_.Handle()});

    Open();
    ClickButton(window_, IDC_BACK);
    EXPECT_EQ(ShownLabels(window_), InStep("top"));
    Follow(main_, "075");
    EXPECT_EQ(ShownLabels(window_), InStep("075"));
}

}  // namespace
