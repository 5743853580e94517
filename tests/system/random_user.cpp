/*
 * Plays a user who does one random thing at a time. Act aims at a window and a control within
 * reach, moves the pointer there, performs a weighted random action and returns a description of
 * it. Most input is injected into the system, so the windows see it only when their thread next
 * pumps messages. `window_` and `control_` carry the target from Aim to the action, and `holding_`
 * carries a pressed mouse button over to later calls, which then only drag or let go.
 */
#include "random_user.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "support/window_driver.h"
#include "winkit/geometry.h"
#include "winkit/window_query.h"

namespace {

// Keys listed twice are twice as likely: Tab is 2 of 25.
constexpr BYTE kKeys[] = {VK_TAB,   VK_TAB,   VK_RETURN, VK_RETURN, VK_SPACE, VK_SPACE, VK_ESCAPE,
                          VK_LEFT,  VK_RIGHT, VK_UP,     VK_DOWN,   VK_DOWN,  VK_HOME,  VK_END,
                          VK_PRIOR, VK_NEXT,  VK_BACK,   VK_F1,     'B',      'C',      'F',
                          'G',      'I',      'M',       'S'};

// Acts wherever the pointer is, so MoveMouse has to come first. A negative wheel turn keeps its
// bits through the cast.
void Mouse(DWORD event, int wheel = 0) { mouse_event(event, 0, 0, static_cast<DWORD>(wheel), 0); }

void MoveMouse(POINT to) {
    // Absolute positions count 65536 steps across the screen: x = 960 on a screen 1920 wide
    // becomes 32768.
    constexpr int kScale = 0x10000;
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                static_cast<DWORD>(MulDiv(to.x, kScale, GetSystemMetrics(SM_CXSCREEN))),
                static_cast<DWORD>(MulDiv(to.y, kScale, GetSystemMetrics(SM_CYSCREEN))), 0, 0);
}

// The modifier goes down first and up last, so that it covers the whole keystroke. 0 means none.
void Press(BYTE key, BYTE modifier = 0) {
    if (modifier) keybd_event(modifier, 0, 0, 0);
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    if (modifier) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
}

// Also false for a null window, which Aim and FindControl rely on.
bool IsWithinReach(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }

std::vector<HWND> WithinReach(std::vector<HWND> windows) {
    std::erase_if(windows, std::not_fn(IsWithinReach));
    return windows;
}

bool HasClass(HWND window, const char* name) {
    return lstrcmpiA(winkit::WindowClassName(window).c_str(), name) == 0;
}

// Looks at direct children and considers the first match alone. A null class or text matches
// anything.
HWND FindControl(HWND dialog, const char* className, const char* text = nullptr) {
    const HWND control = FindWindowExA(dialog, nullptr, className, text);
    return IsWithinReach(control) ? control : nullptr;
}

bool IsMenuOpen() {
    // The system gives its popup menus this class.
    return std::ranges::any_of(VisibleTopWindows(),
                               [](HWND window) { return HasClass(window, "#32768"); });
}

}  // namespace

std::string RandomUser::Act(HWND host) {
    static constexpr struct {
        int weight;
        const char* name;
        void (RandomUser::*act)();
    } kActions[] = {
        {30, "click", &RandomUser::Click},
        {6, "double click", &RandomUser::DoubleClick},
        {6, "right click", &RandomUser::RightClick},
        {3, "hover", &RandomUser::Hover},
        {2, "wheel", &RandomUser::Wheel},
        {8, "hold", &RandomUser::Hold},
        {3, "scroll", &RandomUser::Scroll},
        {12, "keys", &RandomUser::PressKeys},
        {10, "hotspot", &RandomUser::FollowHotspot},
        {14, "query", &RandomUser::TypeQuery},
        {12, "choose", &RandomUser::ChooseLine},
        {4, "resize", &RandomUser::Resize},
        {1, "close", &RandomUser::Close},
    };
    // A held button and an open menu come before anything else, because either would capture the
    // input meant for another action.
    if (holding_) return GoOnDragging();
    if (IsMenuOpen()) return UseMenu();
    if (!Aim(host)) return "wait";

    // The host's own window gets nothing but clicks, so "click" must stay the first row. Elsewhere
    // the weights add up to 111, and a click comes 30 times in 111.
    const auto& action = window_ == host ? kActions[0] : dice_.Weighted(kActions);
    // Written before the action, which may change `control_` or the window's text.
    const std::string description = std::string(action.name) + " in " +
                                    winkit::WindowText(window_) + ", control " +
                                    std::to_string(GetDlgCtrlID(control_));
    (this->*action.act)();
    return description;
}

void RandomUser::BackOut(HWND host) {
    // The button is released before menus and dialogs are closed, so no drag outlives them.
    LetGo();
    EndMenu();
    for (const HWND window : WithinReach(VisibleTopWindows())) {
        // Posted, so each window cancels in its own message loop and none closes while this list
        // is being walked.
        if (window != host) PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    }
}

// Users mostly stay with the window that they are working in.
bool RandomUser::Aim(HWND host) {
    const std::vector<HWND> windows = WithinReach(VisibleTopWindows());
    if (windows.empty()) return false;
    const HWND active = GetActiveWindow();
    // Stays three times in four, if the active window is within reach and is not the host.
    const bool stays = active != host && IsWithinReach(active) && !dice_.OneIn(4);
    window_ = stays ? active : dice_.From(windows);

    std::vector<HWND> controls = WithinReach(ChildWindows(window_));
    // One time in twenty the target is the window itself, as it is when no control is within
    // reach. The host is left out of this, so a host without usable children yields "wait".
    if (window_ != host && (controls.empty() || dice_.OneIn(20))) controls = {window_};
    if (controls.empty()) return false;
    control_ = dice_.From(controls);
    MoveMouse(PointIn(winkit::WindowRect(control_)));
    // Injected keys go to the foreground window, so a newly chosen window must come to the front.
    if (!stays) SetForegroundWindow(window_);
    return true;
}

POINT RandomUser::PointIn(const RECT& rect) {
    // The right and bottom edges lie outside a rect, hence the - 1. The max keeps the range valid
    // for an empty one: left 10 and right 10 give Between(10, 10).
    return {dice_.Between(rect.left, std::max(rect.left, rect.right - 1)),
            dice_.Between(rect.top, std::max(rect.top, rect.bottom - 1))};
}

void RandomUser::Click() {
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Mouse(MOUSEEVENTF_LEFTUP);
}

void RandomUser::DoubleClick() {
    Click();
    // Two clicks on one spot without a pause are what the system turns into a double click.
    Click();
}

void RandomUser::RightClick() {
    Mouse(MOUSEEVENTF_RIGHTDOWN);
    Mouse(MOUSEEVENTF_RIGHTUP);
}

void RandomUser::Wheel() { Mouse(MOUSEEVENTF_WHEEL, WHEEL_DELTA * dice_.Between(-3, 3)); }

void RandomUser::Hold() {
    holding_ = true;
    Mouse(MOUSEEVENTF_LEFTDOWN);
}

std::string RandomUser::GoOnDragging() {
    // One call in three lets go, so a hold lasts three further calls on average.
    if (dice_.OneIn(3)) {
        LetGo();
        return "let go";
    }
    // Half of the moves stay over the control and the others go anywhere on the desktop.
    MoveMouse(PointIn(winkit::WindowRect(dice_.OneIn(2) ? control_ : GetDesktopWindow())));
    return "drag";
}

void RandomUser::LetGo() {
    // Clears the flag as it reads it, so each hold is released once and BackOut may call this at
    // any time.
    if (std::exchange(holding_, false)) Mouse(MOUSEEVENTF_LEFTUP);
}

std::string RandomUser::UseMenu() {
    for (int line = dice_.Between(1, 3); line > 0; --line) Press(VK_DOWN);
    Press(dice_.OneIn(5) ? VK_ESCAPE : VK_RETURN);
    return "use the menu";
}

void RandomUser::Scroll() {
    PostMessageA(control_, dice_.OneIn(4) ? WM_HSCROLL : WM_VSCROLL,
                 MAKEWPARAM(dice_.Between(SB_LINEUP, SB_ENDSCROLL), dice_.Between(0, 200)), 0);
}

void RandomUser::PressKeys() {
    for (int count = dice_.Between(1, 4); count > 0; --count) {
        // VK_F1 has the code of the letter p, 0x70, so the letter test below has to exclude it by
        // name.
        const BYTE key = dice_.From(kKeys);
        // Alt goes with letters alone: with other keys it leaves the program.
        const BYTE other = IsCharAlphaA(static_cast<char>(key)) && key != VK_F1 ? VK_MENU : 0;
        // A letter goes plain or with Alt two times in six each, and with Shift or Control once
        // each. For other keys `other` is 0, so four in six are plain.
        Press(key, dice_.From<BYTE>({0, 0, other, other, VK_SHIFT, VK_CONTROL}));
    }
}

// Random clicks seldom meet a hotspot, so this goes there by keyboard.
void RandomUser::FollowHotspot() {
    const HWND pane = FindControl(window_, nullptr, "Data");
    // Without such a pane this falls back to a click where Aim left the pointer, so the turn is
    // not wasted.
    if (!pane) return Click();
    SetFocus(pane);
    for (int jumps = dice_.Between(1, 3); jumps > 0; --jumps) {
        for (int count = dice_.Between(1, 3); count > 0; --count) Press(VK_RIGHT);
        Press(VK_SPACE);
    }
}

void RandomUser::TypeQuery() {
    const HWND edit = FindControl(window_, "Edit");
    if (!edit) return Click();
    // The focus has to be on the edit control before Enter is injected, as the key goes to
    // whichever window has it.
    SetFocus(edit);
    SetWindowTextA(edit, dice_.From(kQueries));
    Press(VK_RETURN);
}

void RandomUser::ChooseLine() {
    // A combo box under the pointer is kept; otherwise the window's list box takes its place. This
    // may leave `control_` null, but Aim sets it again before the next action.
    if (!HasClass(control_, "ComboBox")) control_ = FindControl(window_, "ListBox");
    if (!control_) return Click();
    SetFocus(control_);
    const BYTE direction = dice_.OneIn(3) ? VK_UP : VK_DOWN;
    for (int count = dice_.Between(1, 3); count > 0; --count) Press(direction);
    if (dice_.OneIn(2)) Press(VK_RETURN);
}

void RandomUser::Resize() {
    const bool sizable = winkit::WindowStyle(window_) & WS_THICKFRAME;
    if (sizable && dice_.OneIn(4)) {
        PostMessageA(window_, WM_SYSCOMMAND, IsZoomed(window_) ? SC_RESTORE : SC_MAXIMIZE, 0);
        return;
    }
    const POINT place = PointIn({0, 0, 400, 300});
    // PointIn serves here as a pair of random numbers: a width from 0 to 899 and a height from 0
    // to 699.
    const POINT size = PointIn({0, 0, 900, 700});
    // A window without a sizing frame is only moved, since a user could not resize it.
    SetWindowPos(window_, nullptr, place.x, place.y, size.x, size.y,
                 SWP_NOZORDER | (sizable ? 0 : SWP_NOSIZE));
}

void RandomUser::Close() {
    // Without a system menu a user has no close box to click. The command is posted, so the window
    // closes from its message loop.
    if (winkit::WindowStyle(window_) & WS_SYSMENU)
        PostMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
}
