// "Find Occupation": the user types key words, and gets the job titles that fit them.
#pragma once

#include <string>
#include <vector>

#include "phrasectl/common/dialog_owner.h"
#include "phrasectl/data/sticky_menu_data.h"
#include "phrasectl/data/text_set.h"
#include "phrasectl/occupation/free_search.h"
#include "phrasectl/occupation/search_progress_dlg.h"
#include "winkit/controls.h"
#include "winkit/dialog.h"

// Where a section's occupations are. Folders end with a backslash; names have no extension.
struct OccupationSource {
    std::string titleFolder;
    std::string title;
    std::string phraseFolder;
    std::string table;
};

class CFindOccupationDlg final : public CDialog {
public:
    CFindOccupationDlg();

    void SetOwner(PhraseDialogOwner* owner) { owner_ = owner; }
    void SetTexts(const CPhraseTextSet& texts) { texts_ = texts; }

    // What the dialog starts with; afterwards, what was last searched for.
    void SetKeyWords(const std::string& keyWords) { keyWords_ = keyWords; }
    const std::string& KeyWords() const { return keyWords_; }

    // Runs the dialog modally. True when a search found something, which FoundTitles then has.
    //
    // A search lets messages through, so the host may destroy `parent` under it. The caller keeps
    // this object alive all the same, and a further Run is refused until the first has returned.
    bool Run(HWND parent, const OccupationSource& source);
    const std::vector<FoundTitle>& FoundTitles() const { return found_; }

private:
    enum class Outcome { kFound, kNoKeyWords, kNoTitle, kNoMatch, kNoTable, kAbandoned };

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnCommand(int id, UINT code) override;
    bool RouteMessage(winkit::MessageKey key) override;
    void FocusKeyWords() const;
    void OnExample();
    void OnSearch();
    void Report(Outcome outcome);
    void ShowMessage(UiText text, UiText caption) const;
    void MoveProgressAside();

    // The search (find_occupation_search.cpp).
    Outcome Search();
    void ShowProgress();
    int SearchAndRelax(bool perWord);
    void FinishEmptyProgress();
    Outcome ListTitles(int count, bool ranked);

    PhraseDialogOwner* owner_ = nullptr;
    CPhraseTextSet texts_;
    OccupationSource source_;
    std::string keyWords_;
    std::vector<FoundTitle> found_;

    CEdit edit_;
    CSearchProgressDlg progress_;
    CTWFreeSearch search_;  // Keeps its title open between runs.
    bool searching_ = false;
};
