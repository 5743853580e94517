// The modeless window that shows while a table is being enciphered. The user cannot close it.
#pragma once

#include <string>

#include "winkit/controls.h"
#include "winkit/dialog.h"

class CEncryptProgressDlg final : public CDialog {
public:
    CEncryptProgressDlg();

    // Both may be called without a window.
    void SetStatus(const std::string& status);
    void SetProgress(int percent);

private:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override {}
    void OnCancel() override {}

    CProgressCtrl bar_;
    std::string status_;
};
