// From the key words to the list of job titles.

#include <algorithm>

#include "engine/common/folder_name.h"
#include "phrasectl/data/named_table.h"
#include "phrasectl/occupation/find_occupation_dlg.h"
#include "phrasectl/occupation/job_titles.h"
#include "phrasectl/occupation/key_words.h"
#include "winkit/cursor.h"

namespace {

constexpr char kTitleExtension[] = ".t14";

// The length of the bar while the results are not yet known, and when there are none.
constexpr int kSearchingTotal = 100;
constexpr int kNoMatchTotal = 60;

// Steps the progress window through a short lead, which stands for the search, and three walks
// over the results. A walk over few results takes some idle steps, so that the bar is seen to move.
class ResultWalks {
public:
    ResultWalks(CSearchProgressDlg& progress, int count)
        : progress_(progress),
          count_(count),
          stepsPerWalk_(std::max(count, kFewestSteps)),
          step_(stepsPerWalk_ / kWalkToLeadRatio) {
        progress_.SetTotal(step_ + kWalks * stepsPerWalk_);
        progress_.StepTo(step_);
    }

    template <class Visit>
    void Walk(Visit visit) {
        for (int i = 0; i < stepsPerWalk_; ++i) {
            if (i < count_) visit(i);
            progress_.StepTo(step_++);
        }
    }

    // After the last walk; closes the window.
    void Finish() { progress_.StepTo(step_ + 1); }

private:
    static constexpr int kWalks = 3;
    static constexpr int kFewestSteps = 20;
    static constexpr int kWalkToLeadRatio = 10;

    CSearchProgressDlg& progress_;
    int count_;
    int stepsPerWalk_;
    int step_;
};

}  // namespace

CFindOccupationDlg::Outcome CFindOccupationDlg::Search() {
    if (keyWords_.empty()) return Outcome::kNoKeyWords;
    progress_.DestroyWindow();
    const std::string titleFile = source_.title + kTitleExtension;
    if (owner_ && !owner_->PhraseFileExists(source_.titleFolder, titleFile, true))
        return Outcome::kNoTitle;

    const winkit::WaitCursor wait;
    // The title's name comes from a row, and may not lead out of the title folder.
    if (!StaysInFolder(source_.title) || !search_.Open(source_.titleFolder + source_.title))
        return Outcome::kNoTitle;
    ShowProgress();
    const bool perWord = !IsBooleanQuery(keyWords_);
    const int count = SearchAndRelax(perWord);
    if (!Exists()) return Outcome::kAbandoned;
    if (count > 0) return ListTitles(count, perWord);
    FinishEmptyProgress();
    return Outcome::kNoMatch;
}

void CFindOccupationDlg::ShowProgress() {
    progress_.SetPhaseTexts(texts_[UiText::kSearching], texts_[UiText::kGrouping]);
    if (progress_.Create(Handle())) {
        progress_.Show(SW_SHOWNA);
        RedrawWindow(progress_.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    progress_.SetTotal(kSearchingTotal);
}

int CFindOccupationDlg::SearchAndRelax(bool perWord) {
    for (std::string query = keyWords_; !query.empty() && Exists(); query = RelaxQuery(query)) {
        progress_.StepTo(1);
        if (const int count = search_.Search(query, false, perWord)) return count;
    }
    return 0;
}

// The bar stops short of the half at which it would announce the grouping.
void CFindOccupationDlg::FinishEmptyProgress() {
    progress_.SetTotal(kNoMatchTotal);
    for (int step = 0; step < kNoMatchTotal / 2; ++step) progress_.StepTo(step);
    progress_.StepTo(kNoMatchTotal + 1);
}

CFindOccupationDlg::Outcome CFindOccupationDlg::ListTitles(int count, bool ranked) {
    ResultWalks walks(progress_, count);
    if (owner_ && Exists()) owner_->PreparePhraseTable(source_.table);
    DbTable occupations;
    if (OpenNamedTable(occupations, source_.phraseFolder, source_.table) != DbError::kNone)
        return Outcome::kNoTable;

    found_.clear();
    walks.Walk([&](int i) {
        FoundTitle title{WithoutNumeral(search_.GetHeading(i)),
                         static_cast<uint32_t>(search_.GetNum(i))};
        if (ranked)
            found_.push_back(std::move(title));
        else
            InsertSorted(found_, std::move(title));
    });

    const TitleQualifier qualifier(found_, occupations);
    std::vector<std::string> displayTexts;
    walks.Walk([&](int i) { displayTexts.push_back(qualifier.DisplayText(i)); });
    walks.Walk([&](int i) { found_[i].title = std::move(displayTexts[i]); });
    walks.Finish();
    return Outcome::kFound;
}
