/*
 * Drives real windows through their messages and checks how handlers, object lifetimes and the
 * message pump behave together. ScriptedWindow runs a function supplied by the test on WM_CHAR, so
 * a test can throw, retire the window or pump again from inside a handler. The pump tests queue
 * messages, input, painting and timers first, then look at what a single pump let through. Further
 * tests cover window classes, the application's name and the clipboard.
 */
#include "winkit/window.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/window_driver.h"
#include "winkit/application.h"
#include "winkit/clipboard.h"
#include "winkit/gdi.h"
#include "winkit/message_loop.h"
#include "winkit/module.h"

namespace {

constexpr char kClassName[] = "ScriptedWindow";
constexpr COLORREF kOrange = RGB(255, 128, 0);

// Runs whatever the test wants when it gets a character.
class ScriptedWindow : public CWnd {
public:
    bool Create() {
        return CreateEx(0, winkit::RegisterWindowClass(kClassName, 0), "Scripted",
                        WS_POPUP | WS_VISIBLE, {0, 0, 20, 10}, nullptr);
    }

    std::function<void()> onChar;

protected:
    // Calls a copy, so the running function survives if it replaces onChar or destroys the window.
    // With onChar empty the call throws std::bad_function_call.
    void OnChar(UINT) override { std::function<void()>{onChar}(); }
    void OnPaint() override {
        // The temporary paint context lasts until the fill is done. Painting through it also
        // validates the window, without which WM_PAINT would keep coming.
        winkit::FillSolid(winkit::PaintDc(Handle()).Handle(), ClientRect(), kOrange);
    }
};

// Global because a window procedure is handed no context; set when ForeignProcedure is installed.
WNDPROC underlyingProcedure;

LRESULT CALLBACK ForeignProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Goes through CallWindowProcA because the value SetWindowLongPtrA returns may be a handle
    // rather than a callable address.
    return CallWindowProcA(underlyingProcedure, window, message, wParam, lParam);
}

TEST(Window, ExceptionEndsOnlyItsMessage) {
    ScriptedWindow window;
    ASSERT_TRUE(window.Create());
    window.onChar = [] { throw std::runtime_error("handler failed"); };
    EXPECT_EQ(window.Send(WM_CHAR), 0);
    EXPECT_FALSE(CWnd::InHandler());
    // The popup has no border, so its client area is 20 x 10 = 200 pixels; all of them orange
    // shows that painting still works after the exception.
    EXPECT_EQ(ClientPixels(window.Handle()), std::vector<COLORREF>(200, kOrange));
}

TEST(Window, WindowSubclassedAgainOutlivesItsObject) {
    const HostWindow host;
    {
        ScriptedWindow object;
        ASSERT_TRUE(object.SubclassWindow(host.Handle()));
        // ForeignProcedure now sits on top and still calls the object's procedure. When the object
        // dies at the end of this block, putting the original procedure back would cut
        // ForeignProcedure out of the chain.
        underlyingProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
            host.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ForeignProcedure)));
    }
    EXPECT_EQ(CWnd::FromHandle(host.Handle()), nullptr);
    // The answer of the host's own procedure, so messages still pass down the whole chain.
    EXPECT_EQ(SendMessageA(host.Handle(), WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST(Window, RetiredObjectLivesUntilItsHandlerReturns) {
    CWinApp app;
    auto window = std::make_unique<ScriptedWindow>();
    ASSERT_TRUE(window->Create());
    // Kept separately because window is empty once it has been moved into Retire.
    const HWND handle = window->Handle();
    window->onChar = [&] {
        winkit::Retire(std::move(window));
        // Idle work inside the handler must spare the object, whose OnChar is still on the stack.
        app.OnIdle(0);
        EXPECT_TRUE(IsWindow(handle));
    };
    SendMessageA(handle, WM_CHAR, 0, 0);
    EXPECT_FALSE(app.OnIdle(0));
    EXPECT_FALSE(IsWindow(handle));
}

TEST(Application, UnloadingUnregistersWindowClasses) {
    CWinApp app;
    // The temporary object is gone after this statement but its class stays registered. Windows
    // refuses to unregister a class that still has windows.
    ASSERT_TRUE(ScriptedWindow().Create());
    WNDCLASSA description;
    EXPECT_TRUE(GetClassInfoA(winkit::ModuleInstance(), kClassName, &description));
    app.OnDllEvent(DLL_PROCESS_DETACH);
    EXPECT_FALSE(GetClassInfoA(winkit::ModuleInstance(), kClassName, &description));
}

TEST(Application, IsNamedAfterItsFileUnlessGivenAName) {
    // Holds only while no application object exists, so it has to be checked before app is made.
    EXPECT_EQ(CWinApp::AppName(), "winkit_tests");
    const CWinApp app("Named");
    EXPECT_EQ(CWinApp::AppName(), "Named");
}

TEST(MessageLoop, PumpingLeavesQuitToTheHost) {
    ScriptedWindow window;
    ASSERT_TRUE(window.Create());
    bool delivered = false;
    window.onChar = [&] { delivered = true; };
    window.Post(WM_CHAR);
    window.Post(WM_KEYDOWN, VK_SHIFT);  // a key that makes no character
    PostQuitMessage(7);
    winkit::PumpPendingMessages();
    EXPECT_TRUE(delivered);
    MSG message;
    // Takes the quit message out as well, so that it can't end a loop in a later test.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

// Waiting are the messages posted before the pump began, the input, the painting and the timers
// that are due; what their handlers post waits for the next pump.
TEST(MessageLoop, PumpingLetsThroughOnlyWhatWasWaiting) {
    ScriptedWindow window;
    ASSERT_TRUE(window.Create());
    // Simulated keys go to the focus window of the foreground thread, so both calls are needed for
    // the typed letter.
    SetForegroundWindow(window.Handle());
    SetFocus(window.Handle());
    winkit::PumpPendingMessages();
    bool typed = false;
    window.onChar = [&] { typed = true; };
    // A timer callback is a plain function pointer and can't capture, hence the static. It is
    // reset because it keeps its value when the test is repeated.
    static bool rang;
    rang = false;
    const UINT_PTR alarm = SetTimer(nullptr, 0, USER_TIMER_MINIMUM,
                                    [](HWND, UINT, UINT_PTR, DWORD) WINAPI { rang = true; });
    const RepostingWindow reposting;
    for (int i = 0; i < 3; ++i) reposting.Start();
    InvalidateRect(window.Handle(), nullptr, FALSE);
    keybd_event('A', 0, 0, 0);
    keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
    // Simulated input arrives asynchronously, so the test waits up to five seconds for the key to
    // be queued.
    const DWORD start = GetTickCount();
    while (!(HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY) && GetTickCount() - start < 5000) Sleep(1);
    // Long enough for the timer to fall due before the pump starts.
    Sleep(5 * USER_TIMER_MINIMUM);

    EXPECT_TRUE(winkit::PumpPendingMessages());
    KillTimer(nullptr, alarm);
    // Each of the three messages posts a successor that has to wait, which gives 3 now and 6 after
    // the next pump.
    EXPECT_EQ(reposting.Handled(), 3);
    // The character is made from the key during the pump, yet must arrive in the same one.
    EXPECT_TRUE(typed);
    EXPECT_TRUE(rang);
    EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE));
    winkit::PumpPendingMessages();
    EXPECT_EQ(reposting.Handled(), 6);
}

TEST(MessageLoop, TimerThatOutlastsItsPeriodRunsOncePerPump) {
    static int rings;
    rings = 0;
    const UINT_PTR slow =
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) WINAPI {
            ++rings;
            // Outlasts the period, so the timer is due again when the callback returns; a pump
            // that ran until nothing was due would never end.
            Sleep(3 * USER_TIMER_MINIMUM);
        });
    Sleep(3 * USER_TIMER_MINIMUM);
    winkit::PumpPendingMessages();
    KillTimer(nullptr, slow);
    EXPECT_EQ(rings, 1);
}

TEST(MessageLoop, PumpInsideAHandlerEndsAsSoonAsTheOuterOne) {
    ScriptedWindow window;
    ASSERT_TRUE(window.Create());
    const RepostingWindow reposting;
    window.onChar = [] { winkit::PumpPendingMessages(); };
    reposting.Start();
    window.Post(WM_CHAR);
    winkit::PumpPendingMessages();
    // The exact count is left open; a nested pump that kept taking reposted messages would not
    // return at all.
    EXPECT_LT(reposting.Handled(), 5);
}

TEST(Clipboard, TakesExactlyTheText) {
    const HostWindow host;
    // The view ends before the "!" and has no terminator there, so copying up to the null would
    // take one character too many.
    EXPECT_TRUE(winkit::SetClipboardText(host.Handle(), std::string_view("phrase!", 6)));
    EXPECT_EQ(ClipboardText(), "phrase");
}

}  // namespace
