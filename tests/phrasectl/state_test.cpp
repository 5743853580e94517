// What the built control remembers from one run, or one control, to the next.

#include "control_fixture.h"

namespace {

using namespace sample;

// The tests prove that something was kept by reading it back through state_, or through a control
// that did not set it.
class State : public ControlFixture {
protected:
    // ASSERT_TRUE returns from this helper alone, so after a failed Open the calling test still
    // runs on, without the click on IDOK.
    void OpenAndClose() {
        ASSERT_TRUE(control_->Open());
        Click(IDOK);
    }
};

TEST_F(State, SurvivesTheControlEvenWithTheDialogOpen) {
    control_->SetReplaceText(9, "Ann");
    control_->Open();
    Choose(IDC_SECTION, kDuties);
    Choose(IDC_JOB_TITLE, 1);

    // No IDOK has closed the dialog when the control is replaced, so both the text and the chosen
    // title must have been kept without it.
    NewControl(1);
    EXPECT_EQ(control_->ReplaceText(9), "Ann");
    control_->Open();
    EXPECT_EQ(control_->TakeEvents(), Texts{"OnSecondarySel(1, 1, Duties, Cook)"});
}

TEST_F(State, IsWrittenOnlyAfterARun) {
    const Texts before = state_.Files();
    for (const long context : {3, 102, 0}) EXPECT_TRUE(control_->SetContext(context));
    EXPECT_FALSE(control_->Run(ZEMOLE_RUN_MODELESS));
    // The control is destroyed before the files are compared, because its end must not write them
    // either.
    control_.reset();
    EXPECT_EQ(state_.Files(), before);
}

TEST_F(State, ReplaceTextsSetSinceSetContextWinOverStoredOnes) {
    OpenAndClose();
    for (const long context : {1, 102}) {
        control_->SetContext(context);
        control_->SetReplaceText(1, "Ann");
        control_->SetReplaceText(2, "Leeds");
        OpenAndClose();

        // SetContext comes after this text and drops it, so the stored "Leeds" returns. "Bo" is
        // set after SetContext and so wins over the stored "Ann".
        control_->SetReplaceText(2, "set too early");
        control_->SetContext(context);
        control_->SetReplaceText(1, "Bo");
        OpenAndClose();
        EXPECT_EQ(control_->ReplaceText(1), "Bo") << context;
        EXPECT_EQ(control_->ReplaceText(2), "Leeds") << context;
    }
}

TEST_F(State, ASubContextSharesOneSectionWithItsParent) {
    control_->SetContext(102);
    control_->Open();
    EXPECT_EQ(ListItems(Item(IDC_JOB_TITLE)), (Texts{"Baker", "Cook", "Find more..."}));
    Choose(IDC_JOB_TITLE, 1);
    Click(IDOK);

    const CStickyMenuData parent = state_.Load(1);
    EXPECT_EQ(parent.GetSectionCount(), kCount);
    EXPECT_EQ(parent.GetChosenTitle(kAchievements), 1);
    EXPECT_EQ(parent.GetChosenTitle(kDuties), 0);
}

// What the host sets in a sub-context is the sub-context's: the parent's file keeps its own.
TEST_F(State, TheHostsTextsForASubContextStayOutOfTheParentsFile) {
    control_->SetReplaceText(1, "P1");
    OpenAndClose();
    for (const long context : {102, 105}) {  // 105 has no menu, so that its run fails.
        control_->SetContext(context);
        control_->SetReplaceText(1, "HostSet");
        if (control_->Open()) Click(IDOK);
        EXPECT_EQ(state_.Load(1).GetReplaceTexts().Get(1), "P1") << context;
    }
    EXPECT_EQ(state_.Load(102).GetReplaceTexts().Get(1), "HostSet");

    // With the parent's file gone, the run in 102 has no "P1" to preserve. The host's text must
    // still not turn up under context 1, which reads back as empty.
    DeleteFileA(state_.PathOf(1).c_str());
    control_->SetContext(102);
    control_->SetReplaceText(1, "HostSet");
    OpenAndClose();
    EXPECT_EQ(state_.Load(1).GetReplaceTexts().Get(1), "");
}

TEST_F(State, TheParentIsThatOfTheCurrentContext) {
    control_->SetReplaceText(1, "Ann");
    OpenAndClose();
    // The new control starts in 102, so it has to find "Ann" under context 1 without a SetContext
    // or an Open before.
    NewControl(102);  // No menu has been loaded.
    EXPECT_EQ(control_->ReplaceText(1), "Ann");
}

TEST_F(State, AParentWithoutAMenuKeepsItsFile) {
    folder_.AddSection({.context = 301, .key = "REF"}).Write();
    OpenAndClose();  // Leaves another context's data in memory.
    state_.RememberTitles(3, 1, {{"Pilot", 7}});
    control_->SetContext(301);
    OpenAndClose();
    EXPECT_EQ(state_.Load(3).GetSectionCount(), 2);
    EXPECT_EQ(state_.Load(3).GetFoundTitle(1, 0), "Pilot");
}

TEST_F(State, AShortOrDamagedFileStillLetsEverySectionBeRemembered) {
    const Bytes shortFile = ReadWholeFile(state_.PathOf(1));
    for (const Bytes& file : {shortFile, Bytes(shortFile.begin(), shortFile.end() - 1)}) {
        // The file is put back before each run, since the click on IDOK rewrites it.
        WriteWholeFile(state_.PathOf(1), file);
        control_->Open();
        Choose(IDC_SECTION, kLanguages);
        Click(IDOK);
        EXPECT_EQ(state_.Load(1).GetCurrentSection(), kLanguages);
        // The short file is still read, so its two found titles for Duties survive. Cut by one
        // more byte it is dropped as a whole and the count is 0, yet the new current section is
        // stored in both cases.
        EXPECT_EQ(state_.Load(1).GetFoundCount(kDuties), file == shortFile ? 2 : 0);
    }
}

TEST_F(State, APendingSelectionIsUsedOnce) {
    control_->SetSelection(kDuties, 1);
    control_->Open();
    EXPECT_EQ(Phrases(), Texts{"Planned menus."});
    Choose(IDC_SECTION, kLanguages);
    Click(IDOK);

    // The pair given to SetSelection was used up by the first Open. If it still applied, Duties
    // would show here instead of Languages.
    control_->Open();
    EXPECT_EQ(SelectedLine(Item(IDC_SECTION)), kLanguages);
    Click(IDOK);
    // Section 99 does not exist, so the remembered section stands.
    control_->SetSelection(99, 0);
    control_->Open();
    EXPECT_EQ(SelectedLine(Item(IDC_SECTION)), kLanguages);
}

// A host may keep the pair that OnSecondarySel reported, and hand it back to choose the same.
TEST_F(State, APairThatOnSecondarySelReportedSelectsTheSameTitleAgain) {
    const struct {
        int section, line;
        short title;
        std::string event;
    } cases[] = {
        {kDuties, 1, 1, "OnSecondarySel(1, 1, Duties, Cook)"},
        {kAchievements, 1, 1, "OnSecondarySel(2, 1, Achievements, Cook)"},
        {kInterests, 1, 2, "OnSecondarySel(3, 2, Interests, Sports)"},
        {kReferences, 1, 1, "OnSecondarySel(4, 1, References, Cook)"},
    };
    for (const auto& [section, line, title, event] : cases) {
        SCOPED_TRACE(event);
        // This first run gets -1 for the title and chooses by list line. The second run gets the
        // reported title and must raise the same event from Open alone.
        control_->SetSelection(static_cast<short>(section), -1);
        control_->Open();
        Choose(IDC_JOB_TITLE, line);
        EXPECT_EQ(control_->TakeEvents().back(), event);
        Choose(IDC_JOB_TITLE, 0);  // So that only the pair can bring the title back.
        Click(IDOK);
        control_->TakeEvents();

        control_->SetSelection(static_cast<short>(section), title);
        control_->Open();
        EXPECT_EQ(control_->TakeEvents(), Texts{event});
        Click(IDOK);
    }
}

}  // namespace
