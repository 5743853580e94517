#include "phrasectl/dialogs/insert_all_phrases_dlg.h"

#include "phrasectl/common/resource.h"
#include "winkit/geometry.h"

bool CInsertAllPhrasesDlg::RunModal(CPhraseMenuData& menu) {
    UseMenu(menu);
    return DoModal() == IDC_INSERT;
}

bool CInsertAllPhrasesDlg::OnInitDialog() {
    CInsertPhrasesDlg::OnInitDialog();
    CenterWindow();
    // The base gave the focus to the list, which is hidden here.
    if (Exists()) SetFocus(GetNextDlgTabItem(Handle(), nullptr, FALSE));
    return false;
}

bool CInsertAllPhrasesDlg::RouteMessage(winkit::MessageKey key) {
    static constexpr winkit::MapEntry<CInsertAllPhrasesDlg> kMap[] = {
        {winkit::Command(IDC_INSERT), &CInsertAllPhrasesDlg::OnInsertAll},
    };
    return winkit::Route(*this, kMap, key) || CInsertPhrasesDlg::RouteMessage(key);
}

void CInsertAllPhrasesDlg::FillPhraseList(ListLength) {
    CInsertPhrasesDlg::FillPhraseList(ListLength::kCapped);
}

void CInsertAllPhrasesDlg::OnInsertAll() {
    std::string text;
    for (int line = 0; line < PhraseList().GetCount(); ++line) {
        if (line > 0) text += "\r\n";
        text += PhraseList().GetText(line);
    }
    SendToHost(text);
    EndDialog(IDC_INSERT);
}

// Runs once: with its box hidden, the section cannot change.
void CInsertAllPhrasesDlg::LayoutForSection() {
    CInsertPhrasesDlg::LayoutForSection();
    for (const int id : {IDC_SECTION_LABEL, IDC_SECTION, IDC_PHRASES}) ShowItem(id, false);
    CloseUpBottomRow();
    RaiseJobTitleRow();
}

// The picture and the buttons move up to where the job-title row was.
void CInsertAllPhrasesDlg::CloseUpBottomRow() {
    const LONG distance = ItemRect(IDC_PANEL).top - ItemRect(IDC_JOB_TITLE).top;
    for (const int id : {IDC_PANEL, IDC_INSERT, IDOK})
        MoveItem(id, winkit::Shifted(ItemRect(id), 0, -distance));
    RECT window = WindowRect();
    window.bottom -= distance;
    Move(window);
}

void CInsertAllPhrasesDlg::RaiseJobTitleRow() {
    const RECT old = ItemRect(IDC_JOB_TITLE);
    RECT box = ItemRect(IDC_SECTION);
    box.right = old.right;
    MoveItem(IDC_JOB_TITLE, box);
    MoveItem(IDC_FIND, winkit::Shifted(ItemRect(IDC_FIND), 0, box.top - old.top));
    MoveItem(IDC_JOB_TITLE_LABEL, ItemRect(IDC_SECTION_LABEL));
}
