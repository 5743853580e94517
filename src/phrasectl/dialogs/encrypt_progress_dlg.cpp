#include "phrasectl/dialogs/encrypt_progress_dlg.h"

#include <algorithm>

#include "phrasectl/common/resource.h"
#include "skin/objects/attach.h"

namespace {

constexpr int kComplete = 100;

}  // namespace

CEncryptProgressDlg::CEncryptProgressDlg() : CDialog(IDD_ENCRYPT_PROGRESS) {}

void CEncryptProgressDlg::SetStatus(const std::string& status) {
    status_ = status;
    UpdateData(false);
}

void CEncryptProgressDlg::SetProgress(int percent) {
    if (!Exists()) return;
    bar_.SetPos(std::clamp(percent, 0, kComplete));
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

bool CEncryptProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SubSkinDialogControls(Handle(), 0, true);
    bar_.SetRange(0, kComplete);
    bar_.SetPos(0);
    CenterWindow();
    return true;
}

void CEncryptProgressDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Control(IDC_PROGRESS_BAR, bar_);
    exchange.Text(IDC_ENCRYPT_STATUS, status_);
}
