// Fills the phrase list for the chosen section and job title.

#include "phrasectl/common/resource.h"
#include "phrasectl/data/files.h"
#include "phrasectl/data/phrase_collector.h"
#include "phrasectl/dialogs/insert_phrases_dlg.h"
#include "skin/message_box.h"
#include "winkit/cursor.h"
#include "winkit/guard.h"

namespace {

// What the user acts with, besides the list. While a table is prepared, none of it may start
// anything: a choice could open "Find Occupation" in the middle of the work.
constexpr int kChoosingControls[] = {IDOK, IDC_FIND, IDC_INSERT, IDC_SECTION, IDC_JOB_TITLE};

}  // namespace

// Preparing a table or showing an error lets messages through, and with them a new choice. That
// does not start a second fill: the first one reads again.
void CInsertPhrasesDlg::FillPhraseList(ListLength length) {
    fillOutdated_ = true;
    if (filling_ || !Exists()) return;
    // The owner is rewriting a table, which may be the one to read.
    if (owner_ && owner_->IsEnciphering()) {
        heldFill_ = length;
        return;
    }
    // This fill reads what a held one would, so that one has nothing left to do.
    heldFill_.reset();

    const winkit::WaitCursor wait;
    filling_ = true;
    phrases_.HideItemTip();
    std::vector<std::string> phrases;
    while (Exists() && std::exchange(fillOutdated_, false))
        phrases = winkit::Guarded(decltype(phrases){}, [&] { return ReadPhrases(length); });
    filling_ = false;
    ShowPhrases(phrases);
}

void CInsertPhrasesDlg::ResumeHeldFill() {
    if (heldFill_ && Exists()) Post(kHeldFillMessage);
}

void CInsertPhrasesDlg::OnHeldFill() {
    if (const std::optional<ListLength> length = std::exchange(heldFill_, std::nullopt))
        FillPhraseList(*length);
}

// Needed only when the user can act before the fill is over. Otherwise it would merely flicker.
void CInsertPhrasesDlg::LockControls() {
    for (const int id : kChoosingControls) EnableWindow(Item(id), FALSE);
    phrases_.ResetContent();
    phrases_.Enable(false);
}

std::vector<std::string> CInsertPhrasesDlg::ReadPhrases(ListLength length) {
    PhraseCollector collector;
    for (const PhraseQuery& query : PlanPhraseQueries(*menu_, section_, jobTitle_)) {
        if (owner_ && !FileExists(phraseFolder_ + query.table + kTableExtension)) {
            LockControls();
            owner_->PreparePhraseTable(query.table);
            if (!Exists() || fillOutdated_) return {};
        }
        if (!collector.Collect(phraseFolder_, query, texts_.replace)) {
            LockControls();
            SubMessageBox(texts_[UiText::kDatabaseError].c_str());
            return collector.Phrases();
        }
    }
    if (length == ListLength::kCapped) collector.Cap();
    return collector.Phrases();
}

void CInsertPhrasesDlg::ShowPhrases(const std::vector<std::string>& phrases) {
    phrases_.SetItems(phrases);
    if (!phrases.empty()) phrases_.SetCurSel(0);
    phrases_.Enable(true);
    for (const int id : kChoosingControls)
        EnableWindow(Item(id), id != IDC_INSERT || !phrases.empty());
}
