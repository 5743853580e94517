#include "skin/objects/sub_lists.h"

#include "skin/core/defaults.h"
#include "skin/core/window_util.h"
#include "skin/drawing/list_item.h"
#include "skin/objects/attach.h"

namespace {

bool HasStyles(HWND window, DWORD styles) {
    return (winkit::WindowStyle(window) & styles) == styles;
}

std::optional<LRESULT> AnswerForList(UINT message, LPARAM lParam, const SubListProps& props,
                                     const winkit::Brush& brush, bool withStrip) {
    if (message == WM_CTLCOLORLISTBOX) return reinterpret_cast<LRESULT>(brush.Handle());
    if (message != WM_DRAWITEM) return std::nullopt;
    SubDrawListItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), props, withStrip);
    return TRUE;
}

HWND EditFieldOf(HWND combo) { return FindWindowEx(combo, nullptr, "edit", nullptr); }

}  // namespace

CSubListBox::CSubListBox(HWND window)
    : CSubWnd(window), props_(SubGetListProps()), brush_(props_.rgbListBack) {}

bool CSubListBox::Suits(HWND window) {
    return HasStyles(window, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
}

std::optional<LRESULT> CSubListBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam) {
    const bool selectsMany = (SavedStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    return AnswerForList(message, lParam, props_, brush_, selectsMany);
}

CSubComboBox::CSubComboBox(HWND window)
    : CSubWnd(window), props_(SubGetComboProps()), brush_(props_.rgbOddBack) {}

bool CSubComboBox::Suits(HWND window) {
    return HasStyles(window, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
}

std::optional<LRESULT> CSubComboBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam) {
    return AnswerForList(message, lParam, props_, brush_, false);
}

void CSubComboBox::OnAttach() {
    CSubWnd::OnAttach();
    SubAttachWindow(EditFieldOf(GetSafeHwnd()));
}

void CSubComboBox::OnDetach() {
    SubDetachWindow(EditFieldOf(GetSafeHwnd()));
    CSubWnd::OnDetach();
}
