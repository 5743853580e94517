// Drives real windows as a host's message loop and its user would. Everything here works on the
// windows of the calling thread, whichever library made them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "winkit/pinned.h"

// While it lives, the pumps below offer each message to `filter` first, as a host's loop must.
// The filter returns true for a message that it consumed. The oldest filter is asked first.
class MessageFilter : winkit::Pinned {
public:
    explicit MessageFilter(std::function<bool(MSG&)> filter);
    ~MessageFilter();

private:
    const std::function<bool(MSG&)> filter_;
};

// Dispatches what is waiting.
void PumpMessages();
// Dispatches messages until `done`; false when the time runs out first.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 10000);
// Lets timers run for a while.
void PumpFor(DWORD milliseconds);

// A visible top-level window to stand for the host's.
class HostWindow : winkit::Pinned {
public:
    explicit HostWindow(const char* title = "Host", const RECT& rect = {100, 50, 900, 700});
    ~HostWindow();

    HWND Handle() const { return window_; }

private:
    HWND window_;
};

// A window of the host that posts itself another message each time it handles one, as a window
// that polls by posting does, until it has handled `limit` of them.
class RepostingWindow : winkit::Pinned {
public:
    explicit RepostingWindow(int limit = 5000);
    ~RepostingWindow();

    // Posts the first message.
    void Start() const;
    int Handled() const { return handled_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
    WNDPROC base_ = nullptr;
    const int limit_;
    int handled_ = 0;
};

std::vector<HWND> VisibleTopWindows();
// The visible top-level window with this title, or null.
HWND FindTopWindow(std::string_view title);
// The direct children, hidden ones too, in tab order.
std::vector<HWND> ChildWindows(HWND parent);
std::string ItemText(HWND dialog, int id);

// Returns when the click has been handled. Fails the test when a user could not click the button.
void ClickButton(HWND dialog, int id);
// A left click at a point of the client area.
void ClickAt(HWND window, POINT point);
void SendMouse(HWND window, UINT message, POINT point, WPARAM keys = 0);
// Presses and releases a key through the message queue, so that filters see it.
void PressKey(HWND window, UINT key);

// These take a list box or a combo box.
std::vector<std::string> ListItems(HWND list);
int SelectedLine(HWND list);
// Selects a line and tells the parent, as the control does for the user's choice.
void SelectLine(HWND list, int line);
void DoubleClickLine(HWND list, int line);

// The clipboard's CF_TEXT; empty when there is none.
std::string ClipboardText();
void ClearClipboard();

// What the client area shows on the screen, row by row, after pending painting is done.
std::vector<COLORREF> ClientPixels(HWND window);
