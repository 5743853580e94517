// The modeless dialog, through the built control.

#include "control_fixture.h"
#include "winkit/geometry.h"
#include "winkit/window_query.h"

namespace {

using namespace sample;
using InsertPhrases = ControlFixture;

TEST_F(InsertPhrases, SendsTheChosenPhraseToTheHostAndStaysOpen) {
    control_->SetReplaceText(1, "Zo\xEB");
    const HWND dialog = control_->Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ListItems(Item(IDC_SECTION)),
              (Texts{"Skills", "Duties", "Achievements", "Interests", "References", "Languages"}));
    EXPECT_EQ(ItemText(dialog, IDC_INSERT), "&Insert");
    EXPECT_EQ(Phrases(), (Texts{"Zo\xEB learns quickly.", "Works well in a team!", "Punctual"}));

    Click(IDC_INSERT);
    DoubleClickLine(Item(IDC_PHRASES), 2);
    EXPECT_EQ(control_->TakeEvents(),
              (Texts{"InsertString(Zo\xEB learns quickly.)", "InsertString(Punctual)"}));
    Click(IDOK);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(InsertPhrases, EachTypeOfSectionHasItsControlsAndPhrases) {
    const Texts found = {"Baker", "Cook", "Find more..."};
    const struct {
        int section;
        std::string label;  // Empty when the job-title row is hidden.
        Texts titles, events, phrases;
    } cases[] = {
        {kDuties,
         "Job title:",
         found,
         {"OnSecondarySel(1, 0, Duties, Baker)"},
         {"Baked bread.", "Decorated cakes."}},
        {kAchievements,
         "Position:",
         found,
         {"OnSecondarySel(2, 0, Achievements, Baker)"},
         {"Baked bread.", "Cut costs by a tenth.", "Decorated cakes."}},
        {kInterests,
         "Kind:",
         {"Men's clubs", "Sports"},
         {"OnSecondarySel(3, 0, Interests, Men's clubs)"},
         {"Sings in a choir."}},
        {kLanguages, "", {}, {}, {"Dutch", "French", "Welsh"}},
        {kReferences,
         "Job title:",
         found,
         {"OnSecondarySel(4, 0, References, Baker)"},
         {"References on request."}},
    };
    const HWND dialog = control_->Open();
    for (const auto& [section, label, titles, events, phrases] : cases) {
        SCOPED_TRACE(section);
        Choose(IDC_SECTION, section);
        Choose(IDC_SECTION, section);  // Again: no second event.
        EXPECT_EQ(control_->TakeEvents(), events);
        EXPECT_EQ(Phrases(), phrases);
        EXPECT_EQ(IsWindowVisible(Item(IDC_FIND)), titles == found);
        EXPECT_EQ(IsWindowVisible(Item(IDC_JOB_TITLE)), !label.empty());

        const RECT find = winkit::WindowRect(Item(IDC_FIND));
        EXPECT_EQ(winkit::WindowRect(Item(IDC_PHRASES)).top == find.top, label.empty());
        if (label.empty()) continue;
        EXPECT_EQ(winkit::WindowRect(Item(IDC_JOB_TITLE)).right == find.right, titles != found);
        EXPECT_EQ(ItemText(dialog, IDC_JOB_TITLE_LABEL), label);
        EXPECT_EQ(ListItems(Item(IDC_JOB_TITLE)), titles);
        RECT open{};
        SendMessageA(Item(IDC_JOB_TITLE), CB_GETDROPPEDCONTROLRECT, 0,
                     reinterpret_cast<LPARAM>(&open));
        EXPECT_GT(winkit::Height(open), 4 * winkit::Height(find));
    }
}

TEST_F(InsertPhrases, ALinkedSectionSharesTheChosenTitle) {
    control_->SetSelection(kReferences, -1);
    control_->Open();
    Choose(IDC_JOB_TITLE, 1);
    Choose(IDC_JOB_TITLE, 1);
    Choose(IDC_SECTION, kDuties);
    EXPECT_EQ(control_->TakeEvents(), (Texts{"OnSecondarySel(4, 0, References, Baker)",
                                             "OnSecondarySel(4, 1, References, Cook)",
                                             "OnSecondarySel(1, 1, Duties, Cook)"}));
    EXPECT_EQ(Phrases(), Texts{"Planned menus."});
}

TEST_F(InsertPhrases, ColumnsFollowTheSectionOrEntryAndKeepTheTabOrder) {
    const auto inColumns = [] {
        EXPECT_EQ(GetWindow(Item(IDC_PHRASES), GW_HWNDPREV), Item(IDC_FIND));
        return (winkit::WindowStyle(Item(IDC_PHRASES)) & LBS_MULTICOLUMN) != 0;
    };
    control_->Open();
    Choose(IDC_SECTION, kLanguages);
    EXPECT_TRUE(inColumns());
    Choose(IDC_SECTION, kInterests);
    EXPECT_FALSE(inColumns());
    Choose(IDC_JOB_TITLE, 1);  // Entry 2: the sub-list has a gap.
    EXPECT_TRUE(inColumns());
    EXPECT_EQ(Phrases(), (Texts{"Rowing", "Tennis"}));
    EXPECT_EQ(control_->TakeEvents().back(), "OnSecondarySel(3, 2, Interests, Sports)");
}

TEST_F(InsertPhrases, WithGapsEachCaptionLeadsToItsOwnSection) {
    folder_.AddSection({.context = 7, .location = 2, .text = "Two", .key = "REF", .link = "50"});
    folder_.AddSection({.context = 7, .location = 5, .text = "Five", .key = "LANG", .link = "3"});
    folder_.AddSection({.context = 7, .location = 6, .text = "Empty", .key = "NONE"}).Write();
    control_->SetContext(7);
    control_->Open();
    EXPECT_EQ(Phrases(), Texts{"References on request."});
    Choose(IDC_SECTION, 2);
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_INSERT)));
    Choose(IDC_SECTION, 1);
    EXPECT_EQ(Phrases().size(), 3u);
    Click(IDOK);
    EXPECT_EQ(state_.Load(7).GetCurrentSection(), 5);
}

TEST_F(InsertPhrases, ASubListThatBeginsWithAGapOpensOnItsFirstEntry) {
    folder_.AddSection({.context = 7, .text = "Interests"});
    folder_.AddEntry({.context = 7, .location = 1, .text = "Sports", .key = "SPORT"}).Write();
    control_->SetContext(7);
    control_->Open();
    EXPECT_EQ(control_->TakeEvents(), Texts{"OnSecondarySel(0, 1, Interests, Sports)"});
    EXPECT_EQ(Phrases(), (Texts{"Rowing", "Tennis"}));
}

TEST_F(InsertPhrases, ReplaceTextsCanBeSetFromInsideEvents) {
    folder_.AddOccupation(kBaker, "%2 kneads").Write();
    control_->Open();
    const HWND list = Item(IDC_PHRASES);
    control_->OnEvent([&](DISPID) { EXPECT_TRUE(control_->SetReplaceText(2, "Bo")); });
    DoubleClickLine(list, 1);
    EXPECT_EQ(ListItems(list).size(), 3u);
    EXPECT_EQ(SelectedLine(list), 1);

    Choose(IDC_SECTION, kDuties);
    EXPECT_EQ(Phrases().back(), "Bo kneads.");
}

TEST_F(InsertPhrases, GetsItsKeysThroughTheHostsLoop) {
    const HWND dialog = control_->Open();
    ASSERT_EQ(GetFocus(), Item(IDC_PHRASES));
    PressKey(GetFocus(), VK_DOWN);
    PressKey(GetFocus(), VK_RETURN);
    EXPECT_EQ(control_->TakeEvents(), Texts{"InsertString(Works well in a team!)"});
    PressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), Item(IDC_INSERT));
    PressKey(GetFocus(), VK_ESCAPE);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(InsertPhrases, OpensAboveThePositionWindowOrElseBelowIt) {
    const auto openAgainst = [&](const RECT& anchor) {
        const HostWindow window("Field", anchor);
        control_->Call(DISPID_ZEMOLE_SETPOSWINDOW, long{HandleToLong(window.Handle())});
        const RECT rect = winkit::WindowRect(control_->Open());
        Click(IDOK);
        return rect;
    };
    const RECT above = openAgainst({400, 600, 600, 660});
    EXPECT_EQ(above.bottom, 598);
    EXPECT_EQ(winkit::Center(above).x, 500);

    const RECT below = openAgainst({600, 40, 800, 100});
    EXPECT_EQ(below.top, 102);
    EXPECT_EQ(below.right, 800);

    EXPECT_EQ(openAgainst({600, 40, 800, 700}).bottom, GetSystemMetrics(SM_CYSCREEN) - 30);
}

using InsertAll = ControlFixture;

TEST_F(InsertAll, SendsAtMostThirteenPhrasesInOneEvent) {
    folder_.AddPhrases("LANG", "4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14").Write();
    control_->SetSelection(kLanguages, -1);
    user_.When("Insert Phrases", [](HWND) {
        for (const int id : {IDC_SECTION, IDC_JOB_TITLE, IDC_FIND, IDC_PHRASES})
            EXPECT_FALSE(IsWindowVisible(Item(id))) << id;
        Click(IDC_INSERT);
    });
    EXPECT_TRUE(control_->Run(ZEMOLE_RUN_INSERT_ALL));
    EXPECT_EQ(control_->TakeEvents(),
              Texts{"InsertString(Dutch\r\nFrench\r\nWelsh\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"
                    "11\r\n12\r\n13)"});
}

TEST_F(InsertAll, OffersTheJobTitlesAndRemembersTheChoiceWhenClosed) {
    folder_.AddOccupation(kCook, "%1 cooks").Write();
    control_->SetSelection(kDuties, -1);
    user_.When("Insert Phrases", [&](HWND dialog) {
        const RECT titles = winkit::RectInParent(Item(IDC_JOB_TITLE));
        const RECT insert = winkit::RectInParent(Item(IDC_INSERT));
        EXPECT_EQ(titles.top, winkit::RectInParent(Item(IDC_SECTION)).top);
        EXPECT_GT(insert.top, titles.bottom);
        EXPECT_LT(winkit::ClientRect(dialog).bottom - insert.bottom, winkit::Height(insert));

        control_->SetReplaceText(1, "Bo");
        Choose(IDC_JOB_TITLE, 1);
        EXPECT_EQ(Phrases().back(), "Bo cooks.");
        SendMessageA(dialog, WM_CLOSE, 0, 0);
    });
    EXPECT_FALSE(control_->Run(ZEMOLE_RUN_INSERT_ALL));
    EXPECT_EQ(control_->TakeEvents().back(), "OnSecondarySel(1, 1, Duties, Cook)");
    EXPECT_EQ(state_.Load(1).GetChosenTitle(kDuties), 1);
}

}  // namespace
