// "Insert Phrases": the user picks a section, for some sections a job title, and then phrases.
// The choices go into the menu's sticky data as they are made.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "phrasectl/common/dialog_owner.h"
#include "phrasectl/data/menu_data.h"
#include "phrasectl/data/text_set.h"
#include "phrasectl/dialogs/choice_box.h"
#include "phrasectl/dialogs/phrase_list_box.h"
#include "phrasectl/occupation/find_occupation_dlg.h"
#include "winkit/dialog.h"

class CInsertPhrasesDlg : public CDialog {
public:
    CInsertPhrasesDlg();

    // Without an owner nothing reaches the host.
    void SetOwner(PhraseDialogOwner* owner);
    // New labels show at once; new replace texts show in the phrases that are listed next.
    void SetTexts(const CPhraseTextSet& texts);
    void SetPhraseFolder(const std::string& folder);
    void SetTitleFolder(const std::string& folder);
    void SetPosWindow(HWND window) { posWindow_ = window; }
    // Copies all of the above.
    void TakeSettingsFrom(const CInsertPhrasesDlg& other);

    // Shows the window, creating it if need be. `menu` must outlive the object.
    bool CreateModeless(CPhraseMenuData& menu, HWND parent);
    virtual void Close() { DestroyWindow(); }

    // The owner's work on a table is over: the phrases of a choice that came meanwhile are read.
    void ResumeHeldFill();

protected:
    enum class ListLength { kFull, kCapped };

    void UseMenu(CPhraseMenuData& menu);
    void SendToHost(const std::string& text);
    const CPhraseListBox& PhraseList() const { return phrases_; }

    // A control's place in the dialog's client area.
    RECT ItemRect(int id) const;
    void MoveItem(int id, const RECT& rect) const;

    bool OnInitDialog() override;
    bool RouteMessage(winkit::MessageKey key) override;
    virtual void LayoutForSection();
    virtual void FillPhraseList(ListLength length);

private:
    static constexpr int kNone = -1;
    // Posted, so that the job-title box finishes its own notification first.
    static constexpr UINT kShowJobTitlesMessage = WM_USER + 21;
    static constexpr UINT kFindRequestMessage = WM_USER + 22;
    // Posted, so that the fill does not run inside the work that held it.
    static constexpr UINT kHeldFillMessage = WM_USER + 23;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override { Close(); }
    void OnCancel() override { Close(); }
    void OnClose() override { Close(); }
    void OnDestroy() override;
    void OnInsert();
    void OnPhraseDblClk() { OnInsert(); }

    // Sections and job titles (insert_phrases_choice.cpp).
    SectionType Type() const { return menu_->TypeOf(section_); }
    int TitleSection() const { return menu_->TitleSectionOf(section_); }
    void FillSections();
    void FillJobTitles();
    void OnSectionChange();
    void OnJobTitleSelect();
    void OnJobTitleCloseUp();
    void OnFindRequest() { OnFind(); }
    void OnFind();
    // While the phrases are read or a table is enciphered.
    bool IsBusy() const { return filling_ || (owner_ && owner_->IsEnciphering()); }
    void TakeFoundTitles(const std::string& keyWords, const std::vector<FoundTitle>& titles);
    void OnShowJobTitles();

    // The controls (insert_phrases_layout.cpp).
    void SkinControls();
    void PlaceWindow();
    void RememberTemplateLayout();
    void ShowLabels();
    void ArrangeJobTitleRow();
    bool WantsColumns() const;
    void ResetList();
    void RecreateList();

    // The phrases (insert_phrases_fill.cpp).
    void LockControls();
    std::vector<std::string> ReadPhrases(ListLength length);
    void ShowPhrases(const std::vector<std::string>& phrases);
    void OnHeldFill();

    PhraseDialogOwner* owner_ = nullptr;
    CPhraseTextSet texts_;
    std::string phraseFolder_;  // Both folders are ready to have a file name appended.
    std::string titleFolder_;
    HWND posWindow_ = nullptr;
    CPhraseMenuData* menu_ = nullptr;

    ChoiceBox sections_;
    ChoiceBox jobTitles_;
    CPhraseListBox phrases_;
    CFindOccupationDlg findDialog_;
    RECT listRect_{};  // As the template has them.
    RECT jobTitleRect_{};

    // What the list is filled for. Choosing the same again does nothing.
    int section_ = kNone;
    int jobTitle_ = kNone;

    bool filling_ = false;
    bool fillOutdated_ = false;           // The choice changed while the phrases were being read.
    std::optional<ListLength> heldFill_;  // Waits for the owner's work on a table.
};
