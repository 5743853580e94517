// The timers of the objects and what they drive: blinking texts and animated panels. The tests
// turn a clock of their own.
#include "skin/clock.h"
#include "skin/objects/sub_rect.h"
#include "skin/objects/sub_static.h"
#include "skin/skin_fixture.h"
#include "skin/tip/popup_window.h"

namespace {

// Writes down each timer and each WM_APP as one character, so that a test can compare a whole
// course of events as a string.
struct Probe : CSubWnd {
    using CSubWnd::CSubWnd;

    void OnTimer(SubTimer timer, DWORD) override { Note(timer == SubTimer::kTip ? '1' : '2'); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_APP) Note('m');
        return CSubWnd::WindowProc(message, wParam, lParam);
    }
    void Note(char event) {
        events += event;
        // This comes last because the callback may destroy the very window whose event is being
        // noted.
        if (afterEvent) afterEvent();
    }

    std::string events;
    std::function<void()> afterEvent;
};

class Timers : public SkinDialogTest {
protected:
    Probe& AddProbe(const SubWndProps& props) {
        Probe& probe = AttachProbe<Probe>(Add("static", SS_LEFT));
        probe.SetWndProps(props);
        return probe;
    }

    // The time carries over from call to call, and the unsigned sum wraps as the system's tick
    // count does.
    void Advance(DWORD milliseconds) { clock.Tick(now += milliseconds); }

    // A panel on IDB_GRID, whose eight frames are one pixel each.
    CSubRect& AddPanel(int animateOn, int frames = 8) {
        const HWND window = Add("static", SS_LEFT);
        SubAttachWindow(dialog);
        CSubRect& panel = *SubAttachRect(window);
        SubPaintProps paint = panel.GetPaintProps();
        paint.nMainBitmap = IDB_GRID;
        paint.nPaintMode = kPaintStretched;
        panel.SetPaintProps(paint);
        panel.SetRectProps({.nBmpXDim = 4,
                            .nBmpYDim = 2,
                            .nFrameCount = frames,
                            .nStillFrame = 1,
                            .dwFramePeriod = 10,
                            .nAnimateOn = animateOn});
        return panel;
    }

    // What the panel shows after each of so many periods. Dispatching messages would let the
    // module's own clock in.
    std::string Frames(int count) {
        std::string frames;
        while (count-- > 0) {
            // Periods count in tens of milliseconds, and a timer fires only once more than its
            // period has passed. A frame period of 10 is 100 ms, so 101 is the smallest step that
            // brings a new frame.
            Advance(101);
            UpdateWindow(dialog);
            const Canvas pixel(1, 1);
            BitBlt(pixel.Dc(), 0, 0, 1, 1, winkit::ClientDc(dialog).Handle(), 20, 20, SRCCOPY);
            frames += pixel.Shown().Letters()[0];
        }
        return frames;
    }

    SubClock clock;
    DWORD now = GetTickCount();
};

TEST_F(Timers, FireOncePerPeriodAlsoWhenTheTickCountWraps) {
    // The last two starts lie 256 ms before the sign bit flips and before the count returns to
    // zero. The first three steps add up to 310 ms and so cross that point.
    for (const DWORD start : {5000u, 0x7FFFFF00u, 0xFFFFFF00u}) {
        Probe& probe = AddProbe({.dwTimer2Period = 50});
        now = start;
        for (const DWORD step : {0, 10, 300, 190, 1, 500, 1}) {
            Advance(step);
            probe.events += ',';
        }
        // A period of 50 is 500 ms. The first tick fires at once; 10, 300 and 190 make exactly 500
        // and stay silent, the next 1 fires, and then 500 is silent again until 1 more.
        EXPECT_EQ(probe.events, "2,,,,2,,2,") << start;
    }
}

TEST_F(Timers, StopWithoutAPeriodInPassiveModeAndBehindATip) {
    Probe& probe = AddProbe({.dwTimer1Period = 1, .dwTimer2Period = 1});
    const auto eventsOfATick = [&] {
        Advance(11);
        return std::exchange(probe.events, "");
    };
    EXPECT_EQ(eventsOfATick(), "12");
    SubSharedTip().Show(600, 600, "tip");
    // A visible tip holds back only its own timer; the second one goes on.
    EXPECT_EQ(eventsOfATick(), "2");
    SubSetOptions(kSubPassive);
    EXPECT_EQ(eventsOfATick(), "");
    SubSetOptions(0);
    probe.SetWndProps({});
    EXPECT_EQ(eventsOfATick(), "");
    // An object without periods also has to leave the list of timed windows, not just stay silent.
    EXPECT_TRUE(SubObjects().TimedWindows().empty());
}

TEST_F(Timers, WalksSurviveObjectsThatJoinAndLeave) {
    const std::function<void()> walks[] = {[&] { Advance(11); },
                                           [] { SubBroadcastMessage(WM_APP, 0, 0); }};
    for (const auto& walk : walks) {
        int calls = 0;
        // Whichever comes first destroys all, itself too, and adds enough to make the maps grow.
        const auto replaceAll = [&] {
            ++calls;
            for (const HWND child : ChildWindows(dialog)) DestroyWindow(child);
            for (int i = 0; i < 40; ++i) AddProbe({.dwTimer2Period = 1});
        };
        // The second walk also meets the 40 probes left by the first one. They have no callback
        // and so add nothing to the calls.
        for (int i = 0; i < 5; ++i) AddProbe({.dwTimer2Period = 1}).afterEvent = replaceAll;
        walk();
        // The other four probes with a callback are gone before their turn, and the newcomers have
        // none.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(SubObjects().TimedWindows().size(), 40u);
    }
}

TEST_F(Timers, ABlinkingTextShowsItsLinesInTurn) {
    // A missing string empties the label; the text "before" does not stay.
    for (auto [id, expected] : {std::pair{IDS_BLINK, "A,B,A,B,"}, {ID_MISSING, ",,,,"}}) {
        CSubPaint& label = *SubAttachStatic(Add("static", SS_LEFT, "before"));
        SubPaintProps paint = label.GetPaintProps();
        paint.dwTextBlinkDelay = 1;
        paint.nBlinkText = id;
        label.SetPaintProps(paint);
        label.SetWndProps({.dwTimer2Period = 10});
        std::string texts;
        for (int i = 0; i < 4; ++i) {
            Advance(101);
            texts += label.GetText() + ',';
        }
        EXPECT_EQ(texts, expected);
    }
}

TEST_F(Timers, APanelRunsThroughItsFramesUnlessDisabled) {
    CSubRect& panel = AddPanel(kAnimateAlways);
    // The first period leads from the still frame 0-based 1, or G, and after the eighth cell, read
    // as '.', the run begins again at R.
    EXPECT_EQ(Frames(9), "GBYCKW.RG");
    EnableWindow(panel.GetSafeHwnd(), FALSE);
    // Called only for its two ticks. A disabled panel goes back to its still frame.
    Frames(2);
    EXPECT_EQ(panel.GetCurrentFrame(), 1);

    EnableWindow(panel.GetSafeHwnd(), TRUE);
    // Pumping messages lets the module's own clock drive the panel, so this waits for a frame and
    // does not count ticks.
    EXPECT_TRUE(PumpUntil([&] { return panel.GetCurrentFrame() == 2; }, 20000));
}

TEST_F(Timers, APanelWithoutAFrameCountStaysOnItsFirstCell) {
    AddPanel(kAnimateAlways, 0);
    // R is cell 0, although the still frame is set to 1.
    EXPECT_EQ(Frames(3), "RRR");
}

TEST_F(Timers, APanelRunsOneCycleAfterAClickButNotOnASlowMachine) {
    CSubRect& panel = AddPanel(kAnimateOnClick, 4);
    // One cycle runs without a click. It ends where frame 0 would follow frame 3, and the still
    // frame G shows from then on.
    EXPECT_EQ(Frames(6), "GBYGGG");
    panel.OnLButtonUp();
    EXPECT_EQ(Frames(4), "BYGG");
    SubSystem().slowMachine = true;
    panel.OnRButtonUp();
    EXPECT_EQ(Frames(2), "GG");
}

TEST_F(Timers, APanelRunsWhileHovered) {
    CSubRect& panel = AddPanel(kAnimateOnHover, 4);
    // The panel runs from the start, before any OnHover call. While hovered it wraps through R
    // instead of stopping after Y.
    EXPECT_EQ(Frames(3), "GBY");
    panel.OnHover(false);
    EXPECT_EQ(Frames(2), "GG");
    panel.OnHover(true);
    EXPECT_EQ(Frames(4), "BYRG");
}

}  // namespace
