#include "skin/core/window_util.h"

using winkit::Height;
using winkit::Width;
using winkit::WindowStyle;

ATOM ClassAtomOf(HWND window) { return static_cast<ATOM>(GetClassLong(window, GCW_ATOM)); }

bool HasClass(HWND window, const char* className) {
    return _stricmp(winkit::WindowClassName(window).c_str(), className) == 0;
}

void ChangeStyle(HWND window, DWORD remove, DWORD add) {
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>((WindowStyle(window) & ~remove) | add));
}

HWND ContainerOf(HWND window) {
    return WindowStyle(window) & WS_CHILD ? GetParent(window) : nullptr;
}

std::vector<HWND> ChildrenOf(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

POINT MapPoint(POINT point, HWND from, HWND to) {
    MapWindowPoints(from, to, &point, 1);
    return point;
}

RECT MapRect(const RECT& rect, HWND from, HWND to) {
    return winkit::RectAt(MapPoint({rect.left, rect.top}, from, to), winkit::Size(rect));
}

void SetWindowRect(HWND window, const RECT& rect) {
    SetWindowPos(window, nullptr, rect.left, rect.top, Width(rect), Height(rect),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetWindowSize(HWND window, SIZE size) {
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetClientSize(HWND window, SIZE size) {
    RECT frame = winkit::RectAt({}, size);
    AdjustWindowRectEx(&frame, WindowStyle(window), FALSE, GetWindowLong(window, GWL_EXSTYLE));
    SetWindowSize(window, winkit::Size(frame));
}

bool SubIsForegroundOwner(HWND window) {
    return GetLastActivePopup(GetAncestor(window, GA_ROOTOWNER)) == GetForegroundWindow();
}
