// The dialog's settings, its opening and closing, and the way of a phrase to the host.

#include "phrasectl/dialogs/insert_phrases_dlg.h"

#include "phrasectl/common/resource.h"
#include "phrasectl/data/files.h"
#include "winkit/ole/keep_alive.h"

CInsertPhrasesDlg::CInsertPhrasesDlg() : CDialog(IDD_INSERT_PHRASES) {}

void CInsertPhrasesDlg::SetOwner(PhraseDialogOwner* owner) {
    owner_ = owner;
    findDialog_.SetOwner(owner);
    phrases_.SetLifetimeOwner(owner ? owner->OwnerObject() : nullptr);
}

void CInsertPhrasesDlg::SetTexts(const CPhraseTextSet& texts) {
    texts_ = texts;
    findDialog_.SetTexts(texts);
    phrases_.SetFixedTip(texts_[UiText::kDragTip]);
    if (Exists()) ShowLabels();
}

void CInsertPhrasesDlg::SetPhraseFolder(const std::string& folder) {
    phraseFolder_ = WithTrailingBackslash(folder);
}

void CInsertPhrasesDlg::SetTitleFolder(const std::string& folder) {
    titleFolder_ = WithTrailingBackslash(folder);
}

void CInsertPhrasesDlg::TakeSettingsFrom(const CInsertPhrasesDlg& other) {
    SetOwner(other.owner_);
    SetTexts(other.texts_);
    SetPhraseFolder(other.phraseFolder_);
    SetTitleFolder(other.titleFolder_);
    SetPosWindow(other.posWindow_);
}

void CInsertPhrasesDlg::UseMenu(CPhraseMenuData& menu) {
    menu_ = &menu;
    findDialog_.SetKeyWords(menu.Sticky().GetKeyWords());
}

bool CInsertPhrasesDlg::CreateModeless(CPhraseMenuData& menu, HWND parent) {
    UseMenu(menu);
    if (!Exists() && !Create(parent)) return false;
    Show();
    return true;
}

void CInsertPhrasesDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Control(IDC_SECTION, sections_);
    exchange.Control(IDC_JOB_TITLE, jobTitles_);
    exchange.Control(IDC_PHRASES, phrases_);
}

bool CInsertPhrasesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SkinControls();
    section_ = jobTitle_ = kNone;
    heldFill_.reset();
    ShowLabels();
    PlaceWindow();
    RememberTemplateLayout();
    RecreateList();  // The template gives it another border than it has later.
    FillSections();
    phrases_.Focus();
    return false;
}

void CInsertPhrasesDlg::OnDestroy() {
    if (owner_) owner_->OnPhraseDialogClosed();
    Default();
}

// The dialog is part of the control, which the host may release during any of our handlers.
LRESULT CInsertPhrasesDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const KeepAlive alive(owner_ ? owner_->OwnerObject() : nullptr);
    return CDialog::WindowProc(message, wParam, lParam);
}

bool CInsertPhrasesDlg::RouteMessage(winkit::MessageKey key) {
    using Self = CInsertPhrasesDlg;
    static constexpr winkit::MapEntry<Self> kMap[] = {
        {winkit::Command(IDC_FIND), &Self::OnFind},
        {winkit::Command(IDC_INSERT), &Self::OnInsert},
        {winkit::Notification(IDC_PHRASES, LBN_DBLCLK), &Self::OnPhraseDblClk},
        {winkit::Notification(IDC_SECTION, CBN_SELCHANGE), &Self::OnSectionChange},
        {winkit::Notification(IDC_JOB_TITLE, CBN_SELENDOK), &Self::OnJobTitleSelect},
        {winkit::Notification(IDC_JOB_TITLE, CBN_CLOSEUP), &Self::OnJobTitleCloseUp},
        {winkit::Message(kShowJobTitlesMessage), &Self::OnShowJobTitles},
        {winkit::Message(kFindRequestMessage), &Self::OnFindRequest},
        {winkit::Message(kHeldFillMessage), &Self::OnHeldFill},
    };
    return winkit::Route(*this, kMap, key) || CDialog::RouteMessage(key);
}

void CInsertPhrasesDlg::OnInsert() {
    const int line = phrases_.GetCurSel();
    if (line != LB_ERR) SendToHost(phrases_.GetText(line));
}

void CInsertPhrasesDlg::SendToHost(const std::string& text) {
    if (owner_) owner_->SendInsertString(text);
}
