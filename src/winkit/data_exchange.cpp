#include "winkit/data_exchange.h"

#include "winkit/controls.h"

void CDataExchange::Control(int id, CWnd& control) const {
    control.SubclassWindow(GetDlgItem(dialog_, id));
}

void CDataExchange::Text(int id, std::string& text) const {
    if (Reading()) {
        text = winkit::WindowText(GetDlgItem(dialog_, id));
    } else {
        SetDlgItemTextA(dialog_, id, text.c_str());
    }
}

void CDataExchange::Check(int id, bool& checked) const {
    if (Reading()) {
        checked = IsDlgButtonChecked(dialog_, id) == BST_CHECKED;
    } else {
        CheckDlgButton(dialog_, id, checked ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CDataExchange::ListString(int id, std::string& text) const {
    const HWND list = GetDlgItem(dialog_, id);
    if (Reading()) {
        text = winkit::ListBoxText(list, SendMessageA(list, LB_GETCURSEL, 0, 0));
        return;
    }
    const LRESULT line = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
}
