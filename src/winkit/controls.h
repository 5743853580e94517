// The standard controls as window objects. CDataExchange::Control binds one to a dialog item.
// Lines count from 0, and -1 stands for none. Without a window a list is empty.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "winkit/window.h"

namespace winkit {

// The text of a line of any list box or combo box; empty when there is no such line.
std::string ListBoxText(HWND list, int line);
std::string ComboBoxText(HWND combo, int line);

// Adds many lines to a list box, or to the list of a combo box, by calling its procedure. A sent
// message would pass the thread's hooks, which costs many times more than storing the line.
class DirectList {
public:
    explicit DirectList(HWND control);

    bool Add(const std::string& text) const;

private:
    HWND list_;
};

// Holds back a control's painting while it is refilled, then repaints it once.
class RedrawPause : Pinned {
public:
    explicit RedrawPause(const CWnd& control);
    ~RedrawPause();

private:
    const CWnd& control_;
    bool shown_;
};

}  // namespace winkit

// These need nothing beyond CWnd; the names tell a reader what a member is bound to.
using CButton = CWnd;
using CEdit = CWnd;
using CStatic = CWnd;

class CListBox : public CWnd {
public:
    // Creates the list as a child of `parent`.
    virtual bool Create(DWORD style, const RECT& rect, HWND parent, int id);

    int GetCount() const { return Send(LB_GETCOUNT); }
    std::string GetText(int line) const { return winkit::ListBoxText(Handle(), line); }
    int GetCurSel() const { return Exists() ? Send(LB_GETCURSEL) : LB_ERR; }
    void SetCurSel(int line) const { Send(LB_SETCURSEL, static_cast<WPARAM>(line)); }

    // Both return the new line.
    int AddString(const std::string& text) const;
    int InsertString(int line, const std::string& text) const;
    void DeleteString(int line) const { Send(LB_DELETESTRING, static_cast<WPARAM>(line)); }
    void ResetContent() const { Send(LB_RESETCONTENT); }

    RECT GetItemRect(int line) const;
    // The line under a point of the client area.
    int ItemFromPoint(POINT point) const;
};

class CComboBox : public CWnd {
public:
    int GetCount() const { return Send(CB_GETCOUNT); }
    std::string GetText(int line) const { return winkit::ComboBoxText(Handle(), line); }
    int GetCurSel() const { return Exists() ? Send(CB_GETCURSEL) : CB_ERR; }
    void SetCurSel(int line) const { Send(CB_SETCURSEL, static_cast<WPARAM>(line)); }

    // Returns the new line.
    int AddString(const std::string& text) const;
    void ResetContent() const { Send(CB_RESETCONTENT); }
    void ShowDropDown(bool shown = true) const { Send(CB_SHOWDROPDOWN, shown); }
};

class CProgressCtrl : public CWnd {
public:
    void SetRange(int lowest, int highest) const { Send(PBM_SETRANGE32, lowest, highest); }
    void SetPos(int position) const { Send(PBM_SETPOS, position); }
};
