// From key words to a job title's phrases, through the built control.

#include "phrasectl/data/files.h"
#include "phrasectl/occupation/find_fixture.h"
#include "support/names_outside.h"
#include "winkit/window_query.h"

namespace {

using FindOccupation = FindFixture;
using Boxes = std::vector<ShownBox>;

void ExpectUsable(HWND dialog) {
    EXPECT_TRUE(IsWindowVisible(dialog) && IsWindowEnabled(dialog));
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_KEY_WORDS));
    const RECT search = winkit::WindowRect(GetDlgItem(dialog, IDC_SEARCH));
    EXPECT_EQ(GetAncestor(WindowFromPoint({search.left, search.top}), GA_ROOT), dialog);
}

TEST_F(FindOccupation, LeadsFromKeyWordsToPhrasesAndRemembersTheTitles) {
    const Texts expected{"Teacher (primary)", "Teacher (driving) (evenings)", "Teacher",
                         "Principal", "Janitor"};
    ASSERT_EQ(Find("school teacher"), expected);
    EXPECT_EQ(GetFocus(), Item(IDC_JOB_TITLE));
    EXPECT_TRUE(SendMessageA(Item(IDC_JOB_TITLE), CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(control_->TakeEvents(), Texts{});

    Choose(IDC_JOB_TITLE, 1);
    EXPECT_EQ(control_->TakeEvents(),
              Texts{"OnSecondarySel(1, 1, Duties, Teacher (driving) (evenings))"});
    EXPECT_EQ(Phrases(), Texts{"Taught drivers."});

    NewControl(1);
    control_->Open();
    EXPECT_EQ(JobTitles(), expected);
    EXPECT_EQ(Phrases(), Texts{"Taught drivers."});
    InFindDialog([](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_KEY_WORDS), "school teacher"); });
    EXPECT_EQ(JobTitles(), expected) << "after Cancel";
}

TEST_F(FindOccupation, ChoosesTheKindOfSearchAndRelaxesIt) {
    const std::pair<const char*, Texts> cases[] = {
        {"cleans OR bread or leads", {"Baker", "Janitor", "Principal"}},
        {"teacher and school not leads", {"Teacher (driving) (evenings)", "Teacher (primary)"}},
        {"bread,cleans", {"Baker", "Janitor"}},
        {"driving", {"Teacher"}},  // Alone, it needs no extras.
        {"janxxx", {"Janitor"}},
        {"bxxxxx", {"Baker"}},
        {"home and (works", {"Teacher"}},  // Rejected until the bracket is cut off.
    };
    for (const auto& [keyWords, titles] : cases) EXPECT_EQ(Find(keyWords), titles) << keyWords;
    EXPECT_EQ(user_.TakeBoxes().size(), 0u);
}

TEST_F(FindOccupation, StartsWithTheTextsOfTheTableAndSearchesOnEnter) {
    InFindDialog([&](HWND dialog) {
        EXPECT_FALSE(IsWindowEnabled(InsertPhrasesWindow()));
        EXPECT_EQ(ItemText(dialog, IDC_KEY_WORDS_LABEL), "Key words that describe the job:");
        EXPECT_EQ(ItemText(dialog, IDC_SEARCH), "&Search");
        EXPECT_EQ(ItemText(dialog, IDCANCEL), "Cancel");
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_EXAMPLE)));
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_KEY_WORDS));

        SendMessageA(dialog, WM_COMMAND, IDC_EXAMPLE, 0);
        EXPECT_EQ(user_.TakeBoxes(), (Boxes{{"Example", "Try: school teacher"}}));
        SetDlgItemTextA(dialog, IDC_KEY_WORDS, "cleans");
        PressKey(GetFocus(), VK_RETURN);
    });
    EXPECT_EQ(JobTitles(), Texts{"Janitor"});
}

TEST_F(FindOccupation, KeepsTheTitlesOfALinkedSectionWithTheSectionItLinksTo) {
    Choose(IDC_SECTION, sample::kReferences);
    EXPECT_EQ(Find("cleans"), Texts{"Janitor"});
    Choose(IDC_SECTION, sample::kDuties);
    EXPECT_EQ(JobTitles(), Texts{"Janitor"});
    Choose(IDC_SECTION, sample::kAchievements);
    EXPECT_EQ(JobTitles(), (Texts{"Baker", "Cook"}));
}

TEST_F(FindOccupation, OpensFromTheLastJobTitleEachTimeItIsChosen) {
    int opened = 0;
    for (const int run : {1, 2}) {
        user_.When(kFindCaption, [&](HWND dialog) {
            ++opened;
            ClickButton(dialog, IDCANCEL);
        });
        Choose(IDC_JOB_TITLE, 2);
        EXPECT_TRUE(PumpUntil([&] { return opened == run; }));
    }
    EXPECT_EQ(JobTitles(), (Texts{"Baker", "Cook"}));
}

TEST_F(FindOccupation, ServesTheModalDialogToo) {
    Click(IDOK);
    user_.When("Insert Phrases", [&](HWND) {
        EXPECT_EQ(Find("leads"), Texts{"Principal"});
        Choose(IDC_JOB_TITLE, 0);
        Click(IDC_INSERT);
    });
    EXPECT_TRUE(control_->Run(ZEMOLE_RUN_INSERT_ALL));
    const Texts events = control_->TakeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(events.back().starts_with("InsertString(Ran a school.")) << events.back();
}

TEST_F(FindOccupation, PreparesAnOccupationTableThatIsOnlyThereInPlainForm) {
    const std::string table = folder_.Path() + kOccupationTable;
    for (const std::string extension : {".dbf", ".dbt"})
        ASSERT_TRUE(MoveIntoPlace(table + extension, table + "__" + extension));
    EXPECT_EQ(Find("works and school"),
              (Texts{"Teacher (driving) (evenings)", "Teacher (primary)"}));
}

TEST_F(FindOccupation, ReadsNoOccupationTableOutsideThePhraseFolder) {
    Click(IDOK);
    SectionRow duties = sample::DutiesRow();
    duties.occupations = folder_.Detour() + kOccupationTable;
    folder_.AddSection(duties).Write();
    OpenOn(sample::kReferences);  // Whose phrases are in a table of its own.
    InFindDialog([&](HWND dialog) {
        SearchFor(dialog, "bread");
        EXPECT_EQ(user_.TakeBoxes(), (Boxes{{"ZEMOLE", "The phrase database cannot be read."}}));
    });
    EXPECT_EQ(JobTitles(), (Texts{"Baker", "Cook"}));
}

// The title that a row names is searched only inside the title folder. The first name leads to
// a title beside that folder, the others back into it, to the row's own title.
TEST_F(FindOccupation, SearchesNoTitleOutsideTheTitleFolder) {
    const std::string& folder = folder_.Path();
    const std::string outer = folder.substr(0, folder.find_last_of('\\', folder.size() - 2) + 1);
    ASSERT_TRUE(CopyFileA(TitlePath().c_str(), (outer + "Outer.T14").c_str(), FALSE));
    std::vector<std::string> names = NamesOutside(folder, "Jobs");
    names.insert(names.begin(), "..\\Outer");
    Click(IDOK);
    for (const std::string& name : names) {
        if (name.empty()) continue;  // A section without a title has no job titles to find.
        SectionRow duties = sample::DutiesRow();
        duties.title = name;
        folder_.AddSection(duties).Write();
        OpenOn(sample::kReferences);  // Which takes its job titles from the duties.
        InFindDialog([&](HWND dialog) {
            SearchFor(dialog, "bread");
            const std::string text = "The phrase database cannot be read.\r\n" + folder + name;
            EXPECT_EQ(user_.TakeBoxes(), (Boxes{{"ZEMOLE", text + ".t14"}})) << name;
        });
        EXPECT_EQ(JobTitles(), (Texts{"Baker", "Cook"})) << name;
        Click(IDOK);
    }
    DeleteFileA((outer + "Outer.T14").c_str());
}

TEST_F(FindOccupation, ExplainsKeyWordsThatLeadNowhereAndStaysUsable) {
    const ShownBox notFound{"Nothing found", "No occupation matches these key words."};
    const std::pair<const char*, ShownBox> cases[] = {
        {"", {"No key words", "Please type some key words."}},
        {"zebras", notFound},
        {"z", notFound},
        {"(zoo and ) or \"", notFound},
    };
    InFindDialog([&](HWND dialog) {
        for (const auto& [keyWords, box] : cases) {
            SearchFor(dialog, keyWords);
            EXPECT_EQ(user_.TakeBoxes(), Boxes{box}) << keyWords;
            ExpectUsable(dialog);
            EXPECT_FALSE(ProgressWindow());
        }
        SearchFor(dialog, "bread");
    });
    EXPECT_EQ(JobTitles(), Texts{"Baker"});
}

TEST_F(FindOccupation, SurvivesMissingAndDamagedFiles) {
    const std::string error = "The phrase database cannot be read.";
    const struct {
        std::string path;
        bool missing;
        std::string message;
    } cases[] = {
        {TitlePath(), true, error + "\r\n" + folder_.Path() + "Jobs.t14"},
        {TitlePath(), false, ""},
        {TablePath(), true, error},
        {TablePath(), false, error},
    };
    InFindDialog([&](HWND dialog) {
        for (const auto& [path, missing, message] : cases) {
            ASSERT_TRUE(MoveIntoPlace(path, path + ".good"));
            ASSERT_TRUE(missing || ReplaceFileContent(path, Bytes(600, 0xE5)));
            SearchFor(dialog, "bread");
            const Boxes boxes = user_.TakeBoxes();
            EXPECT_EQ(boxes.size() == 1 ? boxes[0].text : "", message) << path;
            ExpectUsable(dialog);
            EXPECT_EQ(ProgressWindow() != nullptr, path == TablePath());
            ASSERT_TRUE(MoveIntoPlace(path + ".good", path));
        }
        SearchFor(dialog, "bread");
    });
    EXPECT_EQ(JobTitles(), Texts{"Baker"});
    EXPECT_FALSE(ProgressWindow());
}

}  // namespace
