#include "winkit/controls.h"

namespace {

LPARAM TextParam(const std::string& text) { return reinterpret_cast<LPARAM>(text.c_str()); }

std::string LineText(HWND control, int line, UINT getLength, UINT getText) {
    if (!control || line < 0) return {};
    const LRESULT room = SendMessageA(control, getLength, static_cast<WPARAM>(line), 0);
    if (room <= 0) return {};
    std::string text(static_cast<size_t>(room) + 1, '\0');
    const LRESULT length = SendMessageA(control, getText, static_cast<WPARAM>(line),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return text;
}

}  // namespace

std::string winkit::ListBoxText(HWND list, int line) {
    return LineText(list, line, LB_GETTEXTLEN, LB_GETTEXT);
}

std::string winkit::ComboBoxText(HWND combo, int line) {
    return LineText(combo, line, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

winkit::DirectList::DirectList(HWND control) : list_(control) {
    COMBOBOXINFO info{.cbSize = sizeof info};
    if (GetComboBoxInfo(control, &info)) list_ = info.hwndList;
}

bool winkit::DirectList::Add(const std::string& text) const {
    const auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(list_, GWLP_WNDPROC));
    return procedure && CallWindowProcA(procedure, list_, LB_ADDSTRING, 0, TextParam(text)) >= 0;
}

// Switching the painting back on would also show a hidden control, so that one is left alone.
winkit::RedrawPause::RedrawPause(const CWnd& control)
    : control_(control), shown_(control.Style() & WS_VISIBLE) {
    if (shown_) control_.SetRedraw(false);
}

// A list that may paint again draws its scroll bar at once, which is slow with visual styles. The
// default procedure, which lists bypass, holds that back too until all is painted together.
winkit::RedrawPause::~RedrawPause() {
    if (!shown_) return;
    const HWND window = control_.Handle();
    DefWindowProcA(window, WM_SETREDRAW, FALSE, 0);
    control_.SetRedraw(true);
    DefWindowProcA(window, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool CListBox::Create(DWORD style, const RECT& rect, HWND parent, int id) {
    return CreateEx(0, "LISTBOX", "", style | WS_CHILD, rect, parent, id);
}

int CListBox::AddString(const std::string& text) const {
    return Send(LB_ADDSTRING, 0, TextParam(text));
}

int CListBox::InsertString(int line, const std::string& text) const {
    return Send(LB_INSERTSTRING, static_cast<WPARAM>(line), TextParam(text));
}

RECT CListBox::GetItemRect(int line) const {
    RECT rect{};
    Send(LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&rect));
    return rect;
}

int CListBox::ItemFromPoint(POINT point) const {
    // The control answers with the nearest line, also for the blank space below the last.
    const int nearest = LOWORD(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    const RECT client = ClientRect();
    const RECT item = GetItemRect(nearest);
    const bool hit = nearest < GetCount() && PtInRect(&client, point) && PtInRect(&item, point);
    return hit ? nearest : LB_ERR;
}

int CComboBox::AddString(const std::string& text) const {
    return Send(CB_ADDSTRING, 0, TextParam(text));
}
