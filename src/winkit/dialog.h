// CDialog: a modal or modeless dialog from one of the module's templates.
#pragma once

#include <string>

#include "winkit/data_exchange.h"
#include "winkit/window.h"

class CDialog : public CWnd {
public:
    // `parent` owns the dialog when it runs modally.
    explicit CDialog(int templateId, HWND parent = nullptr)
        : templateId_(templateId), parent_(parent) {}

    // Creates the modeless window, owned by the top-level window of `parent`. It gets the keys of a
    // dialog only while the host passes its messages to CWinApp::PreTranslateMessage.
    virtual bool Create(HWND parent);

    // Runs the dialog until EndDialog and returns its code; IDCANCEL when the window was destroyed
    // in another way, -1 when it cannot be created. Without a parent the thread's active window is
    // the owner. Windows destroys the window itself, so closing work belongs in OnDestroy.
    int DoModal();
    int DoModal(HWND parent);

    // Ends a modal run with `code`; hides a modeless dialog.
    void EndDialog(int code);

    // Copies the members to the controls (false) or the controls to the members (true).
    void UpdateData(bool fromControls);

    HWND Item(int id) const { return GetDlgItem(Handle(), id); }
    void SetItemText(int id, const std::string& text) const;
    void ShowItem(int id, bool shown) const;

    bool PreTranslateMessage(MSG& message) override;

protected:
    // Binds and fills the controls. True leaves it to Windows to place the focus.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& /*exchange*/) {}
    // IDOK: reads the controls and ends the dialog.
    virtual void OnOK();
    // IDCANCEL, which Esc and the close box send too: ends the dialog.
    virtual void OnCancel();

    bool RouteMessage(winkit::MessageKey key) override;
    // Unless a class handles the key, the list box does. Left unanswered, it may select line 0.
    int OnVKeyToItem(UINT key) override;
    int OnCharToItem(UINT character) override;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HWND parent_;
    int modalResult_ = IDCANCEL;
};
