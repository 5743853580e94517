// The two boxes in which the user chooses a section and a job title.

#include "phrasectl/dialogs/insert_phrases_dlg.h"
#include "winkit/cursor.h"

namespace {

std::string StripAmpersands(std::string text) {
    std::erase(text, '&');
    return text;
}

std::vector<ChoiceBox::Choice> ChoicesOf(const CPhraseMenuData::Items& items) {
    std::vector<ChoiceBox::Choice> choices;
    for (const auto& [index, item] : items) choices.push_back({index, StripAmpersands(item.Text)});
    return choices;
}

// The entry that leads to "Find Occupation" follows the titles, and so has their count as number.
std::vector<ChoiceBox::Choice> FoundChoices(const CStickyMenuData& sticky, int section,
                                            const std::string& findMore) {
    std::vector<ChoiceBox::Choice> choices;
    const int count = sticky.GetFoundCount(section);
    for (int i = 0; i < count; ++i) choices.push_back({i, sticky.GetFoundTitle(section, i)});
    choices.push_back({count, findMore});
    return choices;
}

}  // namespace

void CInsertPhrasesDlg::FillSections() {
    sections_.Fill(ChoicesOf(menu_->Sections()));
    if (!sections_.Select(menu_->Sticky().GetCurrentSection())) sections_.SetCurSel(0);
    OnSectionChange();
}

void CInsertPhrasesDlg::OnSectionChange() {
    const int selected = sections_.Selected();
    if (selected == section_) return;
    section_ = selected;
    jobTitle_ = kNone;
    fillOutdated_ = true;
    if (section_ == kNone) return;

    menu_->Sticky().SetCurrentSection(section_);
    LayoutForSection();
    if (Type() == SectionType::kPlain) return FillPhraseList(ListLength::kFull);
    FillJobTitles();
    const int chosen = menu_->Sticky().GetChosenTitle(TitleSection());
    const bool withinSubList = chosen >= 0 && chosen < menu_->GetSubListSize(section_);
    if (!jobTitles_.Select(chosen) && withinSubList) jobTitles_.SetCurSel(0);  // It is a gap.
    OnJobTitleSelect();
}

void CInsertPhrasesDlg::FillJobTitles() {
    jobTitles_.Fill(HasFoundTitles(Type())
                        ? FoundChoices(menu_->Sticky(), TitleSection(), texts_[UiText::kFindMore])
                        : ChoicesOf(menu_->SubList(section_)));
}

void CInsertPhrasesDlg::OnJobTitleSelect() {
    const int selected = jobTitles_.Selected();
    if (selected == kNone || selected == jobTitle_) return;
    if (HasFoundTitles(Type()) && selected == menu_->Sticky().GetFoundCount(TitleSection())) {
        jobTitle_ = kNone;
        return Post(kFindRequestMessage);
    }

    jobTitle_ = selected;
    menu_->Sticky().SetChosenTitle(TitleSection(), selected);
    ResetList();
    if (owner_) {
        owner_->SendSecondarySel(section_, selected, sections_.SelectedCaption(),
                                 jobTitles_.SelectedCaption());
    }
    FillPhraseList(ListLength::kFull);
}

void CInsertPhrasesDlg::OnJobTitleCloseUp() {
    if (jobTitles_.Selected() != kNone) return;
    jobTitles_.SetCurSel(0);
    OnJobTitleSelect();
}

// A request that the fill's messages bring is dropped: the search would run in the middle of it.
void CInsertPhrasesDlg::OnFind() {
    const CPhraseMenuItem* item = menu_->GetSection(TitleSection());
    if (!item || !HasFoundTitles(Type()) || IsBusy()) return;
    jobTitle_ = kNone;
    Show();
    Invalidate();
    const OccupationSource source{titleFolder_, item->TWSearchDa, phraseFolder_, item->TWDatabase};
    if (findDialog_.Run(Handle(), source) && Exists())
        TakeFoundTitles(findDialog_.KeyWords(), findDialog_.FoundTitles());
}

void CInsertPhrasesDlg::TakeFoundTitles(const std::string& keyWords,
                                        const std::vector<FoundTitle>& titles) {
    const winkit::WaitCursor wait;
    menu_->Sticky().SetKeyWords(keyWords);
    menu_->Sticky().SetFoundTitles(TitleSection(), titles);
    FillJobTitles();
    jobTitles_.Focus();
    Post(kShowJobTitlesMessage);
}

void CInsertPhrasesDlg::OnShowJobTitles() {
    jobTitles_.ShowDropDown();
    winkit::SetArrowCursor();
}
