// Unpacks messages for the handlers of CWnd. A handler may delete its object, so nothing here
// touches the object after calling one.

#include "winkit/geometry.h"
#include "winkit/window.h"

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const bool fromControl = lParam != 0;
        return OnCommand(LOWORD(wParam), fromControl ? HIWORD(wParam) : BN_CLICKED) ? 0 : Default();
    }
    if (RouteMessage(winkit::Message(message))) return DefaultResult();
    if (ReflectOwnerDraw(message, lParam)) return TRUE;

    switch (message) {
        case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
        case WM_GETDLGCODE: return static_cast<LRESULT>(OnGetDlgCode());
        case WM_VKEYTOITEM: return OnVKeyToItem(LOWORD(wParam));
        case WM_CHARTOITEM: return OnCharToItem(LOWORD(wParam));
        default: break;
    }
    const bool handled =
        HandleInputMessage(message, wParam, lParam) || HandleWindowMessage(message, wParam, lParam);
    return handled ? DefaultResult() : Default();
}

bool CWnd::OnCommand(int id, UINT code) { return RouteMessage(winkit::Notification(id, code)); }

bool CWnd::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY: OnDestroy(); break;
        case WM_CLOSE: OnClose(); break;
        case WM_SHOWWINDOW: OnShowWindow(wParam != 0); break;
        case WM_SIZE: OnSize(wParam, {LOWORD(lParam), HIWORD(lParam)}); break;
        case WM_GETMINMAXINFO: OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); break;
        case WM_PAINT: OnPaint(); break;
        case WM_TIMER: OnTimer(wParam); break;
        case WM_SETFOCUS: OnSetFocus(); break;
        case WM_KILLFOCUS: OnKillFocus(); break;
        default: return false;
    }
    return true;
}

bool CWnd::HandleInputMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT point = winkit::PointFromParam(lParam);
    switch (message) {
        case WM_KEYDOWN: OnKeyDown(wParam); break;
        case WM_KEYUP: OnKeyUp(wParam); break;
        case WM_CHAR: OnChar(wParam); break;
        case WM_MOUSEMOVE: OnMouseMove(wParam, point); break;
        case WM_LBUTTONDOWN: OnLButtonDown(wParam, point); break;
        case WM_LBUTTONUP: OnLButtonUp(wParam, point); break;
        case WM_LBUTTONDBLCLK: OnLButtonDblClk(wParam, point); break;
        case WM_RBUTTONDOWN: OnRButtonDown(wParam, point); break;
        case WM_RBUTTONUP: OnRButtonUp(wParam, point); break;
        case WM_HSCROLL: OnHScroll(LOWORD(wParam), HIWORD(wParam)); break;
        case WM_VSCROLL: OnVScroll(LOWORD(wParam), HIWORD(wParam)); break;
        default: return false;
    }
    return true;
}

bool CWnd::ReflectOwnerDraw(UINT message, LPARAM lParam) {
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        CWnd* const control = item.CtlType == ODT_MENU ? nullptr : FromHandle(item.hwndItem);
        if (control) control->DrawItem(item);
        return control != nullptr;
    }
    if (message == WM_MEASUREITEM) {
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        const HWND child = GetDlgItem(window_, static_cast<int>(item.CtlID));
        CWnd* const control = item.CtlType == ODT_MENU ? nullptr : FromHandle(child);
        if (control) control->MeasureItem(item);
        return control != nullptr;
    }
    return false;
}
