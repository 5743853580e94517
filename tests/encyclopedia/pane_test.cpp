#include "encyclopedia_fixture.h"
#include "winkit/geometry.h"
#include "winkit/window_query.h"

namespace {

using Popup = OpenEncyclopediaTest;
using Scrolling = OpenEncyclopediaTest;
using Copying = OpenEncyclopediaTest;
using Pictures = OpenEncyclopediaTest;

HWND OpenPopup(HWND pane, const std::string& context) {
    Follow(pane, context);
    return FindTopWindow("PopData");
}

POINT OnScreen(HWND window, POINT point) {
    ClientToScreen(window, &point);
    return point;
}

bool HasBar(HWND pane, DWORD bar) { return winkit::WindowStyle(pane) & bar; }

// With the real mouse, because the image window has to let the click through to its pane.
TEST_F(Pictures, ClickingAHotspotJumps) {
    ClickButton(window_, IDC_INDUSTRY);
    const POINT corner = OnScreen(main_, FindLabel(main_, "to 075").value());
    const auto click = [&](int x) {
        SetCursorPos(corner.x + x, corner.y + 10);
        mouse_event(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        PumpFor(100);
    };
    click(60);
    EXPECT_EQ(ShownLabel(main_), "INDUSTRY");
    click(20);
    EXPECT_TRUE(PumpUntil([&] { return ShownLabels(window_) == InStep("075"); }));
}

TEST_F(Popup, ShowsThePopupTitleUntilDismissed) {
    const std::function<void(HWND)> dismissals[] = {
        [](HWND popup) { PressKey(popup, VK_ESCAPE); },
        [](HWND popup) { PressKey(popup, VK_SPACE); },
        [](HWND popup) { ClickAt(popup, FindLabel(popup, "term wage").value()); },
        [&](HWND) {
            ClickAt(main_, {400, 150});
        },
        [&](HWND) { ClickButton(window_, IDC_PROFESSION); },
    };
    for (const auto& dismiss : dismissals) {
        const HWND popup = OpenPopup(main_, "wage");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(GetFocus(), popup);
        EXPECT_EQ(ShownLabel(popup), "term wage");
        dismiss(popup);
        PumpMessages();
        EXPECT_FALSE(IsWindow(popup));
        EXPECT_EQ(GetActiveWindow(), window_);
        library_->Idle();
    }
}

TEST_F(Popup, JumpMovesAllPanesAndOutlivesItsOwnClick) {
    const HWND popup = OpenPopup(main_, "wage");
    Follow(popup, "075");
    EXPECT_TRUE(IsWindow(popup) && !IsWindowVisible(popup));
    library_->Idle();
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(ShownLabels(window_), InStep("075"));
    ClickButton(window_, IDC_BACK);
    EXPECT_EQ(ShownLabels(window_), InStep("top"));
}

TEST_F(Popup, OpensAnotherThatClosesWithIt) {
    const HWND first = OpenPopup(main_, "wage");
    const HWND second = OpenPopup(first, "shift");
    EXPECT_EQ(ShownLabel(second), "term shift");
    ClickAt(main_, {400, 150});
    PumpMessages();
    EXPECT_FALSE(IsWindow(first) || IsWindow(second));
}

TEST_F(Popup, OpensBelowItsHotspotUnlessTheScreenEnds) {
    const POINT inPane = FindLabel(main_, "to wage").value();
    POINT hotspot = OnScreen(main_, inPane);
    RECT popup = winkit::WindowRect(OpenPopup(main_, "wage"));
    EXPECT_GT(popup.top, hotspot.y);
    EXPECT_TRUE(popup.left < hotspot.x && hotspot.x < popup.right);

    const POINT corner{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT frame = winkit::WindowRect(window_);
    SetWindowPos(window_, nullptr, frame.left + corner.x - 30 - hotspot.x,
                 frame.top + corner.y - 30 - hotspot.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ClickAt(main_, inPane);
    hotspot = OnScreen(main_, inPane);
    popup = winkit::WindowRect(FindTopWindow("PopData"));
    EXPECT_LT(popup.top, hotspot.y);
    EXPECT_LE(popup.right, corner.x);
    EXPECT_LE(popup.bottom, corner.y);
}

TEST_F(Scrolling, BarsAppearAsTheTopicNeedsThem) {
    EXPECT_FALSE(HasBar(main_, WS_VSCROLL | WS_HSCROLL));
    Follow(main_, "LONG");
    EXPECT_TRUE(HasBar(main_, WS_VSCROLL));
    EXPECT_FALSE(HasBar(main_, WS_HSCROLL));
    EXPECT_FALSE(HasBar(strip_, WS_VSCROLL | WS_HSCROLL));

    PressKey(main_, VK_END);
    EXPECT_EQ(ShownLabel(main_), "LONG_END");
    ASSERT_TRUE(HasBar(main_, WS_HSCROLL));
    SendMessageA(main_, WM_KEYDOWN, VK_SHIFT, 0);
    PressKey(main_, VK_NEXT);
    EXPECT_GT(GetScrollPos(main_, SB_HORZ), 0);
    EXPECT_EQ(ShownLabel(main_), "");

    ClickButton(window_, IDC_BACK);
    EXPECT_FALSE(HasBar(main_, WS_VSCROLL | WS_HSCROLL));
}

TEST_F(Scrolling, EveryStepLeavesWhatAFreshPaintShows) {
    Follow(main_, "LONG");
    SetFocus(main_);
    const std::vector<COLORREF> top = ClientPixels(main_);
    const WPARAM steps[] = {SB_LINEDOWN, SB_PAGEDOWN, SB_LINEUP, MAKEWPARAM(SB_THUMBTRACK, 15000),
                            SB_PAGEUP,   SB_TOP};
    for (const WPARAM step : steps) {
        const int thumb = GetScrollPos(main_, SB_VERT);
        SendMessageA(main_, WM_VSCROLL, step, 0);
        EXPECT_NE(GetScrollPos(main_, SB_VERT), thumb) << step;
        const std::vector<COLORREF> scrolled = ClientPixels(main_);
        EXPECT_EQ(scrolled == top, step == SB_TOP) << step;
        InvalidateRect(main_, nullptr, TRUE);
        EXPECT_TRUE(scrolled == ClientPixels(main_)) << step;
    }
}

TEST_F(Copying, DraggingBelowThePaneScrollsAndSelectsOn) {
    Follow(main_, "LONG");
    const POINT below{300, winkit::ClientRect(main_).bottom + 5};
    SendMouse(main_, WM_LBUTTONDOWN, {0, FindLabel(main_, "LONG").value().y}, MK_LBUTTON);
    for (int move = 0; move < 15; ++move) SendMouse(main_, WM_MOUSEMOVE, below, MK_LBUTTON);
    SendMouse(main_, WM_LBUTTONUP, below);
    Command(main_, ID_COPY_SELECTION);
    const std::string text = ClipboardText();
    EXPECT_TRUE(text.starts_with("Writes at length\r\n")) << text;
    EXPECT_NE(text.find("Chapter 15"), std::string::npos) << text;
}

TEST_F(Copying, SelectionGoesToTheSearchButNotIntoTheNextTopic) {
    const HWND search = OpenWith(IDC_SEARCH, kSearchCaption);
    SetDlgItemTextA(search, IDC_QUERY, "old words");
    SendMouse(main_, WM_LBUTTONDBLCLK, FindLabel(main_, "top").value(), MK_LBUTTON);
    Command(main_, ID_COPY_TO_SEARCH);
    EXPECT_EQ(ItemText(search, IDC_QUERY), "Choose one");
    EXPECT_TRUE(ClipboardText().starts_with("Choose one"));

    ClearClipboard();
    ClickButton(window_, IDC_INDUSTRY);
    Command(main_, ID_COPY_TO_SEARCH);
    EXPECT_EQ(ClipboardText(), "");
    EXPECT_EQ(ItemText(search, IDC_QUERY), "Choose one");
}

TEST_F(Copying, MenuOffersOnlyWhatWouldWork) {
    EXPECT_EQ(MenuItems(main_), (Texts{"Copy Selection", "", "Set Bookmark"}));
    const HWND search = OpenWith(IDC_SEARCH, kSearchCaption);
    EXPECT_EQ(MenuItems(main_), (Texts{"Copy Selection", "Copy to Search", "", "Set Bookmark"}));
    EXPECT_EQ(MenuItems(companion_), (Texts{"Copy Selection", "Copy to Search"}));
    ClickButton(search, IDOK);
    Follow(main_, "untitled");
    EXPECT_EQ(MenuItems(main_), Texts{"Copy Selection"});
}

}  // namespace
