// The modal form of "Insert Phrases". It shows only the job-title row of the remembered section,
// and inserts a short list of that section's phrases all at once.
#pragma once

#include "phrasectl/dialogs/insert_phrases_dlg.h"

class CInsertAllPhrasesDlg final : public CInsertPhrasesDlg {
public:
    // True when the user inserted. The thread's active window owns the dialog.
    bool RunModal(CPhraseMenuData& menu);

    void Close() override { EndDialog(IDOK); }

private:
    bool OnInitDialog() override;
    bool RouteMessage(winkit::MessageKey key) override;
    void LayoutForSection() override;
    void FillPhraseList(ListLength) override;

    void OnInsertAll();
    void CloseUpBottomRow();
    void RaiseJobTitleRow();
};
