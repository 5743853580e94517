#include "winkit/window.h"

#include "winkit/geometry.h"
#include "winkit/module.h"

using winkit::Height;
using winkit::Width;

namespace {

RECT WorkAreaNear(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// Where a span of `length` starts when centred on `center` but kept between `low` and `high`.
LONG CenteredStart(LONG center, LONG length, LONG low, LONG high) {
    return winkit::KeptBetween(center - length / 2, length, low, high);
}

}  // namespace

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style,
                    const RECT& rect, HWND parent, int id) {
    if (Exists()) return false;
    const CreationScope scope(*this);
    return CreateWindowExA(exStyle, className, text, style, rect.left, rect.top, Width(rect),
                           Height(rect), parent, reinterpret_cast<HMENU>(INT_PTR{id}),
                           winkit::ModuleInstance(), nullptr) != nullptr;
}

void CWnd::DestroyWindow() {
    if (Exists()) ::DestroyWindow(window_);
}

LRESULT CWnd::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return Exists() ? SendMessageA(window_, message, wParam, lParam) : 0;
}

void CWnd::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (Exists()) PostMessageA(window_, message, wParam, lParam);
}

void CWnd::SetText(const std::string& text) const {
    if (Exists()) SetWindowTextA(window_, text.c_str());
}

void CWnd::Show(int command) const {
    if (Exists()) ShowWindow(window_, command);
}

void CWnd::Enable(bool enabled) const {
    if (Exists()) EnableWindow(window_, enabled);
}

void CWnd::Focus() const {
    if (Exists()) SetFocus(window_);
}

void CWnd::Invalidate(bool erase) const {
    if (Exists()) InvalidateRect(window_, nullptr, erase);
}

void CWnd::SetRedraw(bool on) const { Send(WM_SETREDRAW, on); }

void CWnd::Move(const RECT& rect, bool repaint) const {
    if (Exists()) MoveWindow(window_, rect.left, rect.top, Width(rect), Height(rect), repaint);
}

void CWnd::CenterWindow(HWND over) const {
    if (!Exists()) return;
    if (!over) over = GetWindow(window_, GW_OWNER);
    const bool showing = over && IsWindowVisible(over) && !IsIconic(over);
    const RECT area = WorkAreaNear(showing ? over : window_);
    const POINT center = winkit::Center(showing ? winkit::WindowRect(over) : area);
    const RECT own = WindowRect();
    SetWindowPos(window_, nullptr, CenteredStart(center.x, Width(own), area.left, area.right),
                 CenteredStart(center.y, Height(own), area.top, area.bottom), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
