#include "skin/objects/sub_dlg_item.h"

#include "skin/core/environment.h"
#include "skin/core/window_util.h"
#include "skin/objects/props_text.h"
#include "skin/objects/registry.h"
#include "skin/objects/sub_dlg.h"

namespace {

// Whether a button already is in the state that the message asks for.
bool ChangesNothing(HWND button, UINT message, WPARAM wParam) {
    if (message == BM_SETCHECK) {
        return static_cast<LRESULT>(wParam) == SendMessage(button, BM_GETCHECK, 0, 0);
    }
    // Only the pushed bit counts: TRUE is also the whole state of a checked box at rest.
    return message == BM_SETSTATE &&
           (wParam != 0) == ((SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0);
}

}  // namespace

void CSubDlgItem::ApplyDialogFont() {
    if (const auto dialog = SubObjects().Find<CSubDlg>(ContainerOf(GetSafeHwnd()))) {
        dialog->ScaleItemFont(this);
    }
}

std::string CSubDlgItem::FormatProps(int level) const {
    return PropsText("CSubDlgItem").Text() + CSubPaint::FormatProps(level);
}

LRESULT CSubDlgItem::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (SubHasOption(kSubPassive)) return CSubPaint::WindowProc(message, wParam, lParam);
    switch (message) {
        case WM_WININICHANGE: LayOut(); return 0;
        case WM_NCPAINT: return 0;
        case BM_SETCHECK:
        case BM_SETSTATE:
        case BM_SETSTYLE: return OnButtonChange(message, wParam, lParam);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE:
        case WM_SETTEXT: return ChangeQuietly(message, wParam, lParam);
        default: return CSubPaint::WindowProc(message, wParam, lParam);
    }
}

LRESULT CSubDlgItem::OnButtonChange(UINT message, WPARAM wParam, LPARAM lParam) {
    if (ChangesNothing(GetSafeHwnd(), message, wParam)) return 0;
    if (LOWORD(lParam) != 0) return CSubPaint::WindowProc(message, wParam, lParam);
    if (message == BM_SETSTATE && !IsWindowVisible(GetSafeHwnd())) return 0;
    return ChangeQuietly(message, wParam, lParam);
}

LRESULT CSubDlgItem::ChangeQuietly(UINT message, WPARAM wParam, LPARAM lParam) {
    const UINT before = GetState();
    if (message == WM_ENABLE && !wParam) PassFocusOn();
    const LRESULT result = CallWithoutDrawing(message, wParam, lParam);
    if (message == WM_SETTEXT) LayOut();

    // The other messages report a change that is over by the time they arrive.
    const bool buttonChange =
        message == BM_SETCHECK || message == BM_SETSTATE || message == BM_SETSTYLE;
    if (IsWindowVisible(GetSafeHwnd()) && (!buttonChange || GetState() != before)) Repaint();
    return result;
}

// WM_SETREDRAW works by the visible bit, and so would show a control that is hidden.
LRESULT CSubDlgItem::CallWithoutDrawing(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool shown = (winkit::WindowStyle(GetSafeHwnd()) & WS_VISIBLE) != 0;
    if (shown) CallOwnProc(WM_SETREDRAW, FALSE, 0);
    const LRESULT result = CSubPaint::WindowProc(message, wParam, lParam);
    if (shown) CallOwnProc(WM_SETREDRAW, TRUE, 0);
    return result;
}

// Windows leaves the keyboard without a target when the control that has it is disabled.
void CSubDlgItem::PassFocusOn() const {
    const HWND window = GetSafeHwnd();
    if (GetFocus() && GetFocus() != window) return;
    if (const HWND next = GetNextDlgTabItem(GetParent(window), window, FALSE)) SetFocus(next);
}
