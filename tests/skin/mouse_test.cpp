// What the real mouse brings about: hovering, tool tips and sounds.
#include "skin/clock.h"
#include "skin/core/services.h"
#include "skin/objects/sub_wnd.h"
#include "skin/skin_fixture.h"
#include "skin/tip/popup_window.h"

namespace {

struct Probe : CSubWnd {
    using CSubWnd::CSubWnd;

    void OnHover(bool entered) override {
        CSubWnd::OnHover(entered);
        events += entered ? "enter " : "leave ";
    }
    void OnMouseMove(POINT at) override { events += Text(SIZE{at.x, at.y}) + ' '; }
    void OnLButtonDown() override { events += "down "; }
    void OnLButtonUp() override { events += "up "; }
    void OnRButtonDown() override { events += "right-down "; }
    void OnRButtonUp() override { events += "right-up "; }
    std::string Take() { return std::exchange(events, ""); }

    std::string events;
};

using Mouse = SkinDialogTest;

TEST_F(Mouse, AnObjectHearsOfMovesAndClicksOverItsWindow) {
    ShowWindow(Add("static", SS_LEFT), SW_HIDE);  // A hidden control in front takes nothing.
    const HWND window = Add("static", SS_LEFT);
    Probe& probe = AttachProbe<Probe>(window);
    MoveMouseTo(MapPoint({5, 6}, window, nullptr));
    MoveMouseTo(MapPoint({5, 6}, window, nullptr));
    MoveMouseTo(MapPoint({7, 6}, window, nullptr));
    EXPECT_EQ(probe.Take(), "5x6 enter 7x6 ");

    ClickMouse();
    MouseButtons(MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP);
    EXPECT_EQ(probe.Take(), "down up right-down right-up ");
    SetFocus(window);
    EXPECT_EQ(probe.GetState(), kStateHovered | kStateFocused);

    MoveMouseOver(dialog);
    EXPECT_EQ(probe.Take(), "leave ");
    SubSetOptions(kSubNoHover);
    MoveMouseOver(window);
    EXPECT_EQ(probe.Take(), "");
}

TEST_F(Mouse, HoverEndsWhenTheMouseLeavesUnseenAndNeedsTheForeground) {
    const HWND button = Add("button", BS_PUSHBUTTON);
    Skin();
    MoveMouseOver(button);
    SubClock().Tick(GetTickCount());
    EXPECT_TRUE(SubFromHandle(button)->IsHovered());
    MoveMouseAway();
    EXPECT_TRUE(PumpUntil([&] { return !SubFromHandle(button)->IsHovered(); }));

    const HostWindow other("Other", {600, 400, 800, 600});
    MoveMouseOver(button);
    EXPECT_FALSE(SubFromHandle(button)->IsHovered());
}

TEST_F(Mouse, ATipOpensWhereTheMouseRestsAndGoesWhenItMoves) {
    SubSetWndProps({.dwTimer1Period = 500, .nPopTip = IDS_TIP});
    const HWND label = Add("static", SS_LEFT);
    CSubWnd& object = *SubAttachWindow(label);
    const auto tipAfter = [&](DWORD restMs) {
        MoveMouseOver(dialog);
        MoveMouseOver(label);
        EXPECT_FALSE(SubSharedTip().Exists());
        SubClock().Tick(GetTickCount() + restMs);
        return SubSharedTip().Exists() ? SubSharedTip().GetTipText() : "none";
    };
    EXPECT_EQ(tipAfter(1000), "none");
    EXPECT_EQ(tipAfter(5001), "A tip");
    const POINT mouse = winkit::Center(winkit::WindowRect(label));
    EXPECT_EQ(SubSharedTip().WindowRect().left, mouse.x + 10);
    EXPECT_EQ(SubSharedTip().WindowRect().top, mouse.y + 10);
    EXPECT_EQ(GetActiveWindow(), dialog);

    object.SetWndProps({.dwTimer1Period = 500, .bFormPopTipFromProps = TRUE, .nBaseClassLevel = 0});
    EXPECT_EQ(tipAfter(5001), object.FormatProps(0));
    object.SetWndProps({.dwTimer1Period = 500, .nPopTip = ID_MISSING});
    EXPECT_EQ(tipAfter(5001), "none");
}

TEST_F(Mouse, NoTipOpensFromBehindAModalDialog) {
    SubSetWndProps({.dwTimer1Period = 500, .nPopTip = IDS_TIP});
    const HWND button = Add("button", BS_PUSHBUTTON);
    Skin();
    MoveMouseOver(button);
    EnableWindow(dialog, FALSE);
    SubFromHandle(button)->RunTimers(GetTickCount() + 5001);
    EXPECT_FALSE(SubSharedTip().Exists());
}

class Sounds : public SkinDialogTest {
protected:
    Sounds() {
        devices = 1;
        played.clear();
        SubServices().countWaveDevices = []() WINAPI { return devices; };
        SubServices().playSound = [](const char* data, UINT flags) WINAPI -> BOOL {
            EXPECT_EQ(flags, UINT{SND_MEMORY | SND_ASYNC | SND_NOSTOP});
            played.push_back(data);
            return TRUE;
        };
    }

    Rows HeardOnHoverAndClick(DWORD style, int hoverId = IDR_HOVER_SOUND) {
        SubSetWndProps({.nHoverID = hoverId, .nClickID = IDR_CLICK_SOUND});
        const HWND button = Add("button", style);
        SubAttachWindow(button);
        MoveMouseOver(button);
        ClickMouse();
        MoveMouseOver(dialog);
        DestroyWindow(button);
        return std::exchange(played, {});
    }

    static inline UINT devices;
    static inline Rows played;
};

TEST_F(Sounds, AButtonSoundsOnEnteringAndOnPressing) {
    EXPECT_EQ(HeardOnHoverAndClick(BS_PUSHBUTTON), (Rows{"hover", "click"}));
    EXPECT_EQ(HeardOnHoverAndClick(BS_PUSHBUTTON, ID_MISSING), Rows{"click"});
    EXPECT_EQ(HeardOnHoverAndClick(BS_GROUPBOX), Rows{"click"});
    SubSystem().slowMachine = true;
    EXPECT_EQ(HeardOnHoverAndClick(BS_CHECKBOX), Rows{"click"});
}

TEST_F(Sounds, AnotherIdBringsAnotherSound) {
    CSubWnd& button = *SubAttachWindow(Add("button", BS_PUSHBUTTON));
    for (const int id : {IDR_CLICK_SOUND, IDR_HOVER_SOUND}) {
        button.SetWndProps({.nClickID = id});
        button.OnRButtonDown();
    }
    EXPECT_EQ(played, (Rows{"click", "hover"}));
}

TEST_F(Sounds, NothingPlaysWithoutADevice) {
    devices = 0;
    EXPECT_EQ(HeardOnHoverAndClick(BS_PUSHBUTTON), Rows{});
}

}  // namespace
