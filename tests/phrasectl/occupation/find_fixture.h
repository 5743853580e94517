// The built control with "Insert Phrases" open on a section that has job titles, and a user who
// can be told what to do in "Find Occupation".
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "phrasectl/control_fixture.h"
#include "support/occupation_title.h"

inline constexpr char kFindCaption[] = "Find Occupation";

// The progress window while it is showing, else null.
inline HWND ProgressWindow() {
    for (const HWND window : VisibleTopWindows()) {
        if (GetDlgItem(window, IDC_SEARCH_STATUS)) return window;
    }
    return nullptr;
}

class FindFixture : public ControlFixture {
protected:
    FindFixture() {
        folder_.AddOccupation(101, "Taught reading", {"primary"})
            .AddOccupation(102, "Taught drivers", {"", "  driving ", "", "evenings"})
            .AddOccupation(103, "Taught scales")
            .AddOccupation(104, "Ran a school", {"education"})
            .Write();
        WriteOccupationTitle(TitlePath(), {{104, "Principal", "Leads each teacher of a school."},
                                           {101, "Teacher I", "Works in a school."},
                                           {102, "Teacher Ii", "Works in a driving school."},
                                           {103, "Teacher Iii", "Works at home."},
                                           {105, "Janitor", "Cleans a school."},
                                           {sample::kBaker, "Baker", "Makes bread."}});
        OpenOn(sample::kDuties);
    }

    std::string TitlePath() const { return folder_.Path() + "Jobs.T14"; }
    std::string TablePath() const { return folder_.Path() + kOccupationTable + ".dbf"; }

    void OpenOn(short section) {
        control_->SetSelection(section, -1);
        control_->Open();
        control_->TakeEvents();
    }

    // Clicks Find and does `act` in the dialog, which is cancelled if that leaves it open.
    void InFindDialog(const std::function<void(HWND)>& act) {
        bool opened = false;
        user_.When(kFindCaption, [&](HWND dialog) {
            opened = true;
            act(dialog);
            if (IsWindowVisible(dialog)) ClickButton(dialog, IDCANCEL);
        });
        Click(IDC_FIND);
        EXPECT_TRUE(opened);
        PumpMessages();
    }

    static void SearchFor(HWND dialog, const std::string& keyWords) {
        SetDlgItemTextA(dialog, IDC_KEY_WORDS, keyWords.c_str());
        ClickButton(dialog, IDC_SEARCH);
    }

    // The job-title box after a search, without its last line "Find more...".
    Texts Find(const std::string& keyWords) {
        InFindDialog([&](HWND dialog) { SearchFor(dialog, keyWords); });
        return JobTitles();
    }

    static Texts JobTitles() {
        Texts titles = ListItems(Item(IDC_JOB_TITLE));
        if (!titles.empty()) titles.pop_back();
        return titles;
    }
};
