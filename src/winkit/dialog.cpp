#include "winkit/dialog.h"

#include "winkit/guard.h"
#include "winkit/module.h"

namespace {

constexpr int kCreationFailed = -1;
constexpr int kListHandlesKey = -1;

bool IsKeyboardOrMouse(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

// Handlers sit in front of the dialog's window procedure and see every message there. Only
// WM_INITDIALOG is taken here, where Windows looks for the answer about the focus.
INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    auto* const dialog = static_cast<CDialog*>(FromHandle(window));
    return winkit::Guarded(true, [&] { return !dialog || dialog->OnInitDialog(); });
}

bool CDialog::Create(HWND parent) {
    if (Exists()) return false;
    const CreationScope scope(*this);
    return CreateDialogParamA(winkit::ModuleInstance(), MAKEINTRESOURCEA(templateId_), parent,
                              DialogProc, 0) != nullptr;
}

int CDialog::DoModal() {
    if (Exists()) return kCreationFailed;
    const HWND owner = GetAncestor(IsWindow(parent_) ? parent_ : GetActiveWindow(), GA_ROOT);
    modalResult_ = IDCANCEL;
    const CreationScope scope(*this);
    const INT_PTR outcome = DialogBoxParamA(winkit::ModuleInstance(), MAKEINTRESOURCEA(templateId_),
                                            owner, DialogProc, 0);
    return outcome == kCreationFailed ? kCreationFailed : modalResult_;
}

int CDialog::DoModal(HWND parent) {
    parent_ = parent;
    return DoModal();
}

void CDialog::EndDialog(int code) {
    modalResult_ = code;
    if (Exists()) ::EndDialog(Handle(), code);
}

void CDialog::UpdateData(bool fromControls) {
    if (!Exists()) return;
    CDataExchange exchange(Handle(), fromControls ? CDataExchange::Direction::kFromControls
                                                  : CDataExchange::Direction::kToControls);
    DoDataExchange(exchange);
}

void CDialog::SetItemText(int id, const std::string& text) const {
    SetDlgItemTextA(Handle(), id, text.c_str());
}

void CDialog::ShowItem(int id, bool shown) const {
    ShowWindow(Item(id), shown ? SW_SHOW : SW_HIDE);
}

bool CDialog::PreTranslateMessage(MSG& message) {
    return IsKeyboardOrMouse(message.message) && IsDialogMessageA(Handle(), &message);
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::RouteMessage(winkit::MessageKey key) {
    static constexpr winkit::MapEntry<CDialog> kMap[] = {
        {winkit::Command(IDOK), &CDialog::OnOK},
        {winkit::Command(IDCANCEL), &CDialog::OnCancel},
    };
    return winkit::Route(*this, kMap, key);
}

int CDialog::OnVKeyToItem(UINT) { return kListHandlesKey; }

int CDialog::OnCharToItem(UINT) { return kListHandlesKey; }
