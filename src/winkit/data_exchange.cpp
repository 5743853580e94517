#include "winkit/data_exchange.h"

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
