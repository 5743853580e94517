/*
 * Runs a message loop on the calling thread and works its windows through messages, as a user's
 * mouse and keyboard would. PumpUntil is the loop behind the timed waits; it calls PumpMessages,
 * which offers each queued message to the registered filters before dispatching it. The mouse and
 * list helpers send their messages straight to the window, so filters do not see those, while
 * PressKey posts and pumps so that they do. The filter list is a plain vector shared by the
 * filters and the pumps, so both belong on one thread.
 */
#include "support/window_driver.h"

#include <gtest/gtest.h>

#include "winkit/controls.h"
#include "winkit/gdi.h"
#include "winkit/geometry.h"
#include "winkit/window_query.h"

namespace {

// The longest sleep between two looks at a condition, so a change that brings no message is still
// noticed soon.
constexpr DWORD kPollMs = 10;

// Addresses of the `filter_` members of living MessageFilter objects, in order of construction.
// Nothing here is owned.
std::vector<const std::function<bool(MSG&)>*> hostFilters;

// Counts, because a filter may run a handler that adds another.
bool IsConsumed(MSG& message) {
    for (size_t i = 0; i < hostFilters.size(); ++i) {
        if ((*hostFilters[i])(message)) return true;
    }
    return false;
}

// Class names do not depend on case. Any other class counts as a list box for the callers, which
// then send LB_ messages.
bool IsComboBox(HWND list) {
    return lstrcmpiA(winkit::WindowClassName(list).c_str(), "ComboBox") == 0;
}

// Setting a selection by message raises no notification, so this sends the parent what the control
// would have sent. The parent's handler has finished on return.
void NotifyParent(HWND control, UINT code) {
    SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

BOOL CALLBACK CollectVisible(HWND window, LPARAM windows) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

}  // namespace

MessageFilter::MessageFilter(std::function<bool(MSG&)> filter) : filter_(std::move(filter)) {
    hostFilters.push_back(&filter_);
}

// Removes by address, so filters may die in any order.
MessageFilter::~MessageFilter() { std::erase(hostFilters, &filter_); }

void PumpMessages() {
    MSG message;
    // Runs until the queue is empty, so a RepostingWindow with a limit of 5000 has all 5000
    // messages handled in one call unless a filter consumes one.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (IsConsumed(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    // The unsigned difference below survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10
    // is 0x20, or 32 ms.
    const DWORD start = GetTickCount();
    // Pumps and tests before looking at the clock, so even a timeout of 0 dispatches what waits
    // and asks `done` once.
    for (PumpMessages(); !done(); PumpMessages()) {
        if (GetTickCount() - start >= timeoutMs) return false;
        // Wakes early when new input arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
    return true;
}

void PumpFor(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

HostWindow::HostWindow(const char* title, const RECT& rect)
    : window_(CreateWindowA("STATIC", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE | SS_WHITERECT,
                            rect.left, rect.top, winkit::Width(rect), winkit::Height(rect), nullptr,
                            nullptr, nullptr, nullptr)) {
    SetForegroundWindow(window_);
    PumpMessages();
}

HostWindow::~HostWindow() { DestroyWindow(window_); }

RepostingWindow::RepostingWindow(int limit)
    : window_(CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)),
      limit_(limit) {
    // Must come before the procedure is replaced, because Procedure reads the object from here for
    // every message.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    base_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
}

// Its messages that are still queued go with it.
RepostingWindow::~RepostingWindow() { DestroyWindow(window_); }

void RepostingWindow::Start() const { PostMessageA(window_, WM_APP, 0, 0); }

LRESULT CALLBACK RepostingWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    auto& self = *reinterpret_cast<RepostingWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message != WM_APP) return CallWindowProcA(self.base_, window, message, wParam, lParam);
    // With a limit of 3, the first and second messages post another and the third does not.
    if (++self.handled_ < self.limit_) self.Start();
    return 0;
}

std::vector<HWND> VisibleTopWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindTopWindow(std::string_view title) {
    for (const HWND window : VisibleTopWindows()) {
        if (winkit::WindowText(window) == title) return window;
    }
    return nullptr;
}

std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

std::string ItemText(HWND dialog, int id) { return winkit::WindowText(GetDlgItem(dialog, id)); }

void ClickButton(HWND dialog, int id) {
    const HWND button = GetDlgItem(dialog, id);
    // A sent click would reach even a disabled window, so this checks what a user would run into,
    // including a dialog disabled by a modal one. A failure returns before the click.
    ASSERT_TRUE(IsWindowVisible(button) && IsWindowEnabled(button) && IsWindowEnabled(dialog))
        << "button " << id << " cannot be clicked";
    SetActiveWindow(dialog);
    ClickAt(button, winkit::Center(winkit::ClientRect(button)));
}

void SendMouse(HWND window, UINT message, POINT point, WPARAM keys) {
    SendMessageA(window, message, keys, MAKELPARAM(point.x, point.y));
}

void ClickAt(HWND window, POINT point) {
    SendMouse(window, WM_LBUTTONDOWN, point, MK_LBUTTON);
    SendMouse(window, WM_LBUTTONUP, point);
}

void PressKey(HWND window, UINT key) {
    // The low word is the repeat count. The release also sets bits 30 and 31: the key was down
    // before, and it is going up.
    constexpr LPARAM kPressed = 1;
    constexpr auto kReleased = static_cast<LPARAM>(0xC0000001);
    PostMessageA(window, WM_KEYDOWN, key, kPressed);
    // Lets the window finish the press, with the character that TranslateMessage makes of it,
    // before the release is posted.
    PumpMessages();
    PostMessageA(window, WM_KEYUP, key, kReleased);
    PumpMessages();
}

std::vector<std::string> ListItems(HWND list) {
    const bool combo = IsComboBox(list);
    // An error comes back as -1, which leaves the list empty.
    const LRESULT count = SendMessageA(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    std::vector<std::string> items;
    for (int line = 0; line < count; ++line)
        items.push_back(combo ? winkit::ComboBoxText(list, line) : winkit::ListBoxText(list, line));
    return items;
}

// Gives -1 when no line is selected, for both kinds of control.
int SelectedLine(HWND list) {
    return SendMessageA(list, IsComboBox(list) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
}

void SelectLine(HWND list, int line) {
    const bool combo = IsComboBox(list);
    SendMessageA(list, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    if (combo) NotifyParent(list, CBN_SELENDOK);
    NotifyParent(list, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
}

void DoubleClickLine(HWND list, int line) {
    SelectLine(list, line);
    NotifyParent(list, IsComboBox(list) ? CBN_DBLCLK : LBN_DBLCLK);
}

std::string ClipboardText() {
    // Another program may have the clipboard open for a moment, so this keeps trying while
    // messages are pumped.
    if (!PumpUntil([] { return OpenClipboard(nullptr) != 0; })) return {};
    // The block still belongs to the clipboard: it is copied before closing and not freed here.
    const HANDLE block = GetClipboardData(CF_TEXT);
    const auto* contents = static_cast<const char*>(block ? GlobalLock(block) : nullptr);
    std::string text = contents ? contents : "";
    if (contents) GlobalUnlock(block);
    CloseClipboard();
    return text;
}

void ClearClipboard() {
    ASSERT_TRUE(PumpUntil([] { return OpenClipboard(nullptr) != 0; }));
    EmptyClipboard();
    CloseClipboard();
}

std::vector<COLORREF> ClientPixels(HWND window) {
    PumpMessages();
    const RECT client = winkit::ClientRect(window);
    const winkit::ClientDc source(window);
    const winkit::Bitmap copy(source.Handle(), client.right, client.bottom);
    // The memory DC is a temporary that ends with this statement, because GetDIBits needs a bitmap
    // that is not selected into a DC.
    BitBlt(winkit::MemoryDc(source.Handle(), copy.Handle()).Handle(), 0, 0, client.right,
           client.bottom, source.Handle(), 0, 0, SRCCOPY);

    // The negative height asks for the top row first. At 32 bits a pixel, rows have no padding and
    // fit the COLORREF vector exactly.
    BITMAPINFO topDown{{sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB}};
    std::vector<COLORREF> pixels(static_cast<size_t>(client.right * client.bottom));
    GetDIBits(source.Handle(), copy.Handle(), 0, static_cast<UINT>(client.bottom), pixels.data(),
              &topDown, DIB_RGB_COLORS);
    // A bitmap keeps blue in the byte where a COLORREF keeps red.
    for (COLORREF& pixel : pixels)
        pixel = RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
    return pixels;
}
