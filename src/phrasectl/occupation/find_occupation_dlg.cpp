// The window of "Find Occupation", and what it tells the user about a search.

#include "phrasectl/occupation/find_occupation_dlg.h"

#include "phrasectl/common/resource.h"
#include "skin/message_box.h"
#include "skin/objects/attach.h"
#include "winkit/guard.h"

CFindOccupationDlg::CFindOccupationDlg() : CDialog(IDD_FIND_OCCUPATION) {}

bool CFindOccupationDlg::Run(HWND parent, const OccupationSource& source) {
    if (Exists() || searching_) return false;
    source_ = source;
    return DoModal(parent) == IDOK;
}

bool CFindOccupationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetText(texts_[UiText::kFindCaption]);
    SetItemText(IDC_KEY_WORDS_LABEL, texts_[UiText::kKeyWordsLabel]);
    SetItemText(IDC_EXAMPLE, texts_[UiText::kExampleButton]);
    SetItemText(IDCANCEL, texts_[UiText::kCancelButton]);
    SetItemText(IDC_SEARCH, texts_[UiText::kSearchButton]);
    edit_.SetText(keyWords_);
    SubSkinDialogControls(Handle(), 0, false);
    ShowItem(IDC_EXAMPLE, false);
    CenterWindow();
    FocusKeyWords();
    return false;
}

void CFindOccupationDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Control(IDC_KEY_WORDS, edit_);
}

// Selects them too, so that typing replaces them.
void CFindOccupationDlg::FocusKeyWords() const {
    edit_.Send(EM_SETSEL, 0, -1);
    edit_.Focus();
}

// Disabling the window does not stop the keys and commands that were already on their way.
bool CFindOccupationDlg::OnCommand(int id, UINT code) {
    return searching_ || CDialog::OnCommand(id, code);
}

bool CFindOccupationDlg::RouteMessage(winkit::MessageKey key) {
    static constexpr winkit::MapEntry<CFindOccupationDlg> kMap[] = {
        {winkit::Command(IDC_SEARCH), &CFindOccupationDlg::OnSearch},
        {winkit::Command(IDC_EXAMPLE), &CFindOccupationDlg::OnExample},
        // The dialog ends with IDOK only when it has titles to hand over.
        {winkit::Command(IDOK), &CFindOccupationDlg::OnSearch},
    };
    return winkit::Route(*this, kMap, key) || CDialog::RouteMessage(key);
}

void CFindOccupationDlg::OnExample() { ShowMessage(UiText::kExample, UiText::kExampleCaption); }

void CFindOccupationDlg::OnSearch() {
    keyWords_ = edit_.Text();
    searching_ = true;
    Enable(false);
    const Outcome outcome = winkit::Guarded(Outcome::kAbandoned, [this] { return Search(); });
    Enable(true);
    if (Exists()) Report(outcome);
    searching_ = false;
}

void CFindOccupationDlg::Report(Outcome outcome) {
    if (outcome == Outcome::kFound) return EndDialog(IDOK);
    MoveProgressAside();
    FocusKeyWords();
    if (outcome == Outcome::kNoKeyWords) ShowMessage(UiText::kNoQuery, UiText::kNoQueryCaption);
    if (outcome == Outcome::kNoMatch) ShowMessage(UiText::kNotFound, UiText::kNotFoundCaption);
    if (outcome == Outcome::kNoTable) SubMessageBox(texts_[UiText::kDatabaseError].c_str());
}

void CFindOccupationDlg::ShowMessage(UiText text, UiText caption) const {
    SubMessageBox(texts_[text].c_str(), texts_[caption].c_str());
}

// After a search that broke off, the progress window stays until the next one. It is as large as
// the dialog and always in front of it.
void CFindOccupationDlg::MoveProgressAside() {
    const RECT dialog = WindowRect();
    RECT progress = progress_.WindowRect();
    RECT overlap;
    if (!IntersectRect(&overlap, &dialog, &progress)) return;
    OffsetRect(&progress, 0, dialog.bottom - progress.top);
    progress_.Move(progress);
}
