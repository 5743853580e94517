// What the tests of the built control start from: a host window, the sample phrase database with
// two job titles already found, and a started control in context 1.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "phrasectl/common/resource.h"
#include "support/dialog_responder.h"
#include "support/phrase_control.h"
#include "support/phrase_folder.h"

using Texts = std::vector<std::string>;

class ControlFixture : public testing::Test {
protected:
    ControlFixture() {
        folder_.AddSample().Write();
        for (const int section : {sample::kDuties, sample::kAchievements})
            state_.RememberTitles(1, section, {{"Baker", sample::kBaker}, {"Cook", sample::kCook}});
        NewControl(1);
    }

    // Ends the present control, as a host does that is closed and started again.
    void NewControl(long context) {
        control_.reset();
        control_ = std::make_unique<PhraseControl>();
        control_->Start(folder_.Path(), context);
    }

    // These work on the open "Insert Phrases" dialog.
    static HWND Item(int id) { return GetDlgItem(InsertPhrasesWindow(), id); }
    static Texts Phrases() { return ListItems(Item(IDC_PHRASES)); }
    static void Choose(int box, int line) { SelectLine(Item(box), line); }
    static void Click(int button) { ClickButton(InsertPhrasesWindow(), button); }

    HostWindow host_;
    DialogResponder user_;
    StateFolder state_;
    PhraseFolder folder_;
    std::unique_ptr<PhraseControl> control_;
};

inline bool AllObjectsAreGone() { return CallPhraseLibrary("DllCanUnloadNow") == S_OK; }
