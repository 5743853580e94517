// The built control preparing tables, and meeting missing or damaged ones.

#include "control_fixture.h"
#include "dbase/db_error.h"
#include "phrasectl/data/cipher.h"
#include "support/names_outside.h"

namespace {

using Boxes = std::vector<ShownBox>;

const std::string kErrorText = "The phrase database cannot be read.";

class Database : public ControlFixture {
protected:
    // `table` is a bare name: "T" stands for T.dbf and T.dbt in the phrase folder.
    bool Encrypt(const std::string& table) {
        return control_->Ask(DISPID_ZEMOLE_ENCRYPTDATABASE, table);
    }
    std::string Path(const std::string& name) const { return folder_.Path() + name; }

    // Opens the dialog with a further section, whose phrases are in `table`.
    void AddSectionOn(const std::string& table) {
        // The new section follows the sample ones, so its index is sample::kCount. The tables must
        // be written before the dialog opens and reads them.
        folder_.AddSection({.location = sample::kCount, .key = "KEY", .table = table}).Write();
        control_->Open();
    }
};

// Runs `act` for the first message that is let through.
class Interruption {
public:
    // The hook is already set when this body runs. Messages still waiting are therefore taken
    // first, while there is nothing to run; only then is `act` stored and a message posted that is
    // sure to set it off during the work that follows.
    explicit Interruption(std::function<void()> act) {
        PumpMessages();
        act_ = std::move(act);
        PostMessageA(nullptr, WM_APP, 0, 0);
    }
    ~Interruption() { UnhookWindowsHookEx(hook_); }

private:
    static LRESULT CALLBACK OnMessageTaken(int, WPARAM, LPARAM) {
        // Emptied before the call, because `act` may pump messages itself and would otherwise be
        // started again from within.
        if (act_) std::exchange(act_, nullptr)();
        return 0;
    }

    // Static because a hook procedure is handed no object, so only one Interruption can be in use
    // at a time.
    static inline std::function<void()> act_;
    HHOOK hook_ = SetWindowsHookExA(WH_GETMESSAGE, OnMessageTaken, nullptr, GetCurrentThreadId());
};

// Counts how often the phrase list is emptied, the first step of every fill.
class ListResets {
public:
    ListResets() { count_ = 0; }
    ~ListResets() { UnhookWindowsHookEx(hook_); }
    int Count() const { return count_; }

private:
    static LRESULT CALLBACK OnMessageSent(int code, WPARAM wParam, LPARAM lParam) {
        // This hook sees messages that are sent, not posted, before the window gets them. The
        // control ID keeps other lists out of the count.
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent.message == LB_RESETCONTENT && GetDlgCtrlID(sent.hwnd) == IDC_PHRASES) ++count_;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // Shared with the hook procedure, which has no object to count in; the constructor starts it
    // from zero.
    static inline int count_ = 0;
    HHOOK hook_ = SetWindowsHookExA(WH_CALLWNDPROC, OnMessageSent, nullptr, GetCurrentThreadId());
};

TEST_F(Database, AMissingOrDamagedMenuTableGivesOneMessageAndLeavesTheControlUsable) {
    control_->SetContext(102);
    ASSERT_TRUE(control_->Open());
    for (const char* table : {"ZemDat01.dbf", "ZemDat02.dbf", "ZemDat03.dbf"}) {
        // Closes the dialog left open by the previous round, so that the next run has to open the
        // tables anew.
        Click(IDOK);
        const std::string message = kErrorText + "\r\n" + Path(table);
        WriteWholeFile(Path(table), AsBytes("not a table"));
        // A damaged table adds the reason to the message, while a missing one, tried next in the
        // other run mode, gives only the path.
        EXPECT_FALSE(control_->Run(ZEMOLE_RUN_MODELESS));
        DeleteFileA(Path(table).c_str());
        EXPECT_FALSE(control_->Run(ZEMOLE_RUN_INSERT_ALL));
        EXPECT_EQ(user_.TakeBoxes(),
                  (Boxes{{"ZEMOLE", message + "\r\n" + DbErrorText(DbError::kDamagedTable)},
                         {"ZEMOLE", message}}));

        // Writes the deleted table again; the same control must then open without being started
        // afresh.
        folder_.Write();
        ASSERT_TRUE(control_->Open());
        EXPECT_EQ(Phrases().size(), 2u);
    }
}

TEST_F(Database, AMissingTableIsReportedEvenBeforeInitFL) {
    // Lets go of the fixture's control, which has been started, so that the new one has no texts
    // read from a database. Its message is therefore worded differently from kErrorText.
    control_ = nullptr;
    PhraseControl unstarted;
    unstarted.Ask(DISPID_ZEMOLE_SETZEMDIRECTORY, std::string("C:\\nowhere"));
    EXPECT_FALSE(unstarted.Run(ZEMOLE_RUN_MODELESS));
    EXPECT_EQ(user_.TakeBoxes(),
              (Boxes{{"ZEMOLE", "Could not open Wordloom database\r\nC:\\nowhere\\ZemDat01.dbf"}}));
}

// The box names the table, whose memo file holds the texts, as the texts read so far give it.
TEST_F(Database, AMissingMemoFileOfTheTextsIsReportedWithItsTable) {
    ASSERT_TRUE(control_->Open());
    Click(IDOK);
    DeleteFileA(Path("ZemDat01.dbt").c_str());
    EXPECT_FALSE(control_->Run(ZEMOLE_RUN_MODELESS));
    EXPECT_EQ(user_.TakeBoxes(),
              (Boxes{{"ZEMOLE", kErrorText + "\r\n" + Path("ZemDat01.dbf") + "\r\n" +
                                    DbErrorText(DbError::kCannotOpenMemos)}}));
}

TEST_F(Database, AMissingPhraseTableLeavesTheDialogUsable) {
    AddSectionOn("Missing");
    Choose(IDC_SECTION, sample::kCount);
    EXPECT_EQ(user_.TakeBoxes(), (Boxes{{"ZEMOLE", kErrorText}}));
    // With no phrases to insert the button is off. Choosing a sound section afterwards must bring
    // insertion back, which the single event shows.
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_INSERT)));
    Choose(IDC_SECTION, sample::kSkills);
    Click(IDC_INSERT);
    Click(IDOK);
    EXPECT_EQ(control_->TakeEvents().size(), 1u);
}

TEST_F(Database, EncryptDatabaseEnciphersEachTimeItIsCalled) {
    folder_.WritePlainTable("T", {"Some phrase"});
    folder_.WritePlainTable("Empty", {});
    // The second call on "T" enciphers what the first one wrote, hence the nested encoding
    // expected below. A table without rows counts as success.
    EXPECT_TRUE(Encrypt("T") && Encrypt("T") && Encrypt("Empty"));
    EXPECT_EQ(StoredPhrases(Path("T")),
              Texts{PhraseCipherEncode(PhraseCipherEncode("Some phrase"))});
    EXPECT_EQ(VisibleTopWindows(), std::vector{host_.Handle()});
}

TEST_F(Database, AFailedEnciphermentChangesNothing) {
    folder_.WritePlainTable("Cut", {"Sound phrase", std::string(900, 'x')});
    Bytes memos = ReadWholeFile(Path("Cut.dbt"));
    // Even if the file is padded to a 512-byte block, cutting 600 bytes reaches into the long
    // phrase. The first phrase stays readable, so the failure comes after some of the work has
    // been done.
    memos.resize(memos.size() - 600);
    WriteWholeFile(Path("Cut.dbt"), memos);
    folder_.WritePlainTable("Locked", {"Sound phrase"});
    // The reader shares only reading, which is enough for EncryptDatabase to refuse the table.
    const HANDLE reader = CreateFileA(Path("Locked.dbf").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    const Texts files = ListFolder(folder_.Path());

    // "ZemDat01" is one of the control's own menu tables, which is refused like the others, with
    // one message each.
    for (const char* table : {"Missing", "ZemDat01", "Cut", "Locked"}) {
        EXPECT_FALSE(Encrypt(table)) << table;
        EXPECT_EQ(user_.TakeBoxes().size(), 1u) << table;
    }
    CloseHandle(reader);
    EXPECT_EQ(ReadWholeFile(Path("Cut.dbt")), memos);
    EXPECT_EQ(StoredPhrases(Path("Locked")), Texts{"Sound phrase"});
    EXPECT_EQ(ListFolder(folder_.Path()), files);
}

TEST_F(Database, APlainTableIsPreparedOnFirstUseOnly) {
    folder_.WritePlainTable("New__", {"Fresh"});
    AddSectionOn("New");
    Choose(IDC_SECTION, sample::kCount);
    EXPECT_EQ(Phrases(), Texts{"Fresh"});
    // The prepared copy "New" holds the enciphered phrase, while the list shows it deciphered.
    EXPECT_EQ(StoredPhrases(Path("New")), Texts{PhraseCipherEncode("Fresh")});
    EXPECT_EQ(GetActiveWindow(), InsertPhrasesWindow());

    Click(IDOK);
    // "New" exists by now, so the changed plain table must not be read again. The control comes
    // back to the section chosen last, so nothing is chosen here.
    folder_.WritePlainTable("New__", {"Changed"});
    control_->Open();
    EXPECT_EQ(Phrases(), Texts{"Fresh"});
}

TEST_F(Database, AFailedCopyLeavesTheTableUnprepared) {
    folder_.WritePlainTable("New__", {"Fresh"});
    AddSectionOn("New");
    const Texts files = ListFolder(folder_.Path());
    // A share mode of 0 keeps everyone else from opening the memo file, so the copy fails there.
    // The unchanged list of files shows that no part of "New" stays behind.
    const HANDLE lock =
        CreateFileA(Path("New__.dbt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    Choose(IDC_SECTION, sample::kCount);
    CloseHandle(lock);
    EXPECT_EQ(
        user_.TakeBoxes(),
        (Boxes{{"Could not issue shell command", Path("New__.dbt") + "\r\n" + Path("New.dbt")},
               {"ZEMOLE", kErrorText}}));
    EXPECT_EQ(ListFolder(folder_.Path()), files);
}

TEST_F(Database, ARowCannotMakeUsWriteOutsideTheFolder) {
    folder_.WritePlainTable("Outside__", {"Fresh"});
    const std::string inner = Path("inner\\");
    CreateDirectoryA(inner.c_str(), nullptr);
    folder_.AddSection({.key = "KEY", .table = "..\\Outside"}).Write();
    // The control is to work in the inner folder, from which "..\Outside" leads back to the plain
    // table in the outer one. Preparing it would create Outside.dbf there, and the list of files
    // would differ.
    for (const char* file : {"ZemDat01.dbf", "ZemDat01.dbt", "ZemDat02.dbf", "ZemDat03.dbf"})
        MoveFileA(Path(file).c_str(), (inner + file).c_str());
    const Texts files = ListFolder(folder_.Path());

    control_->Start(inner);
    ASSERT_TRUE(control_->Open());
    EXPECT_EQ(user_.TakeBoxes(), (Boxes{{"ZEMOLE", kErrorText}}));
    EXPECT_EQ(ListFolder(folder_.Path()), files);
}

TEST_F(Database, ARowCannotMakeUsReadOutsideTheFolder) {
    // The names depend on the folder, and each round has a new one. Only their number is taken
    // here; each round then uses the name at the same index.
    const size_t count = NamesOutside(folder_.Path(), "").size();
    for (size_t i = 0; i < count; ++i) {
        // Most of the names lead out of the folder and back in, to tables that would open.
        PhraseFolder folder;
        const std::string phraseTable = NamesOutside(folder.Path(), kPhraseTable)[i];
        SCOPED_TRACE(phraseTable);
        folder.AddSample().AddSection(
            {.location = sample::kCount, .key = "SKILL", .table = phraseTable});
        SectionRow duties = sample::DutiesRow();
        // The same kind of name is tried in both places where a row can name a table: the phrases
        // of the added section and the occupations of the duties section.
        duties.occupations = NamesOutside(folder.Path(), kOccupationTable)[i];
        folder.AddSection(duties).Write();
        control_->Start(folder.Path());
        control_->Open();
        user_.TakeBoxes();  // The section remembered from the last round may already have failed.
        for (const int section : {sample::kCount, sample::kDuties}) {
            Choose(IDC_SECTION, section);
            EXPECT_EQ(Phrases(), Texts{}) << section;
            const Boxes boxes = user_.TakeBoxes();
            EXPECT_FALSE(boxes.empty()) << section;
            // The message must be the bare text, with neither path nor reason.
            for (const ShownBox& box : boxes) EXPECT_EQ(box.text, kErrorText) << section;
        }
        Click(IDOK);
    }
}

// Enciphering lets messages through, but none of them may open a window over it or search.
TEST_F(Database, NothingOpensADialogWhileATableIsEnciphered) {
    folder_.WritePlainTable("New__", Texts(20, "Fresh"));
    folder_.WritePlainTable("Plain", Texts(20, "Fresh"));
    // It needs its table prepared, and offers "Find more..." as its third job title.
    folder_.AddSection({.location = sample::kCount, .key = "KEY", .table = "New", .link = "1"});
    folder_.Write();
    control_->Open();

    // Enciphering starts in two ways: by preparing a table for the dialog, or at the host's
    // request.
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"choosing a section", [&] { Choose(IDC_SECTION, sample::kCount); }},
        {"the host", [&] { EXPECT_TRUE(Encrypt("Plain")); }},
    };
    for (const auto& [start, act] : starts) {
        SCOPED_TRACE(start);
        Choose(IDC_SECTION, sample::kDuties);
        bool findOpened = false;
        // Closes the search dialog if it does open, so that a failure is recorded instead of
        // leaving the test waiting in it.
        user_.When("Find Occupation", [&](HWND dialog) {
            findOpened = true;
            ClickButton(dialog, IDCANCEL);
        });
        const Interruption interruption([&] {
            // A user cannot reach a box if either it or the dialog around it is disabled, so one
            // of the two is enough.
            for (const int box : {IDC_SECTION, IDC_JOB_TITLE})
                EXPECT_FALSE(IsWindowEnabled(Item(box)) && IsWindowEnabled(InsertPhrasesWindow()));
            // Selects "Find more..." from code, which a disabled box does not prevent, and pumps
            // so that anything posted by it would run while the table is still being enciphered.
            SelectLine(Item(IDC_JOB_TITLE), 2);
            PumpMessages();
        });
        act();
        PumpMessages();
        EXPECT_FALSE(findOpened);
    }
}

// The host's messages get through while it has a table enciphered, and may call the control.
TEST_F(Database, WhatCannotBeDoneWhileTheHostEnciphersAnswersFalse) {
    folder_.WritePlainTable("Plain", Texts(20, "Fresh"));
    const std::pair<const char*, std::function<bool()>> calls[] = {
        {"RunWordloom(0)", [&] { return control_->Run(ZEMOLE_RUN_MODELESS); }},
        {"RunWordloom(1)", [&] { return control_->Run(ZEMOLE_RUN_INSERT_ALL); }},
        {"SetContext", [&] { return control_->SetContext(2); }},
        {"SetZEMDirectory",
         [&] { return control_->Ask(DISPID_ZEMOLE_SETZEMDIRECTORY, folder_.Path()); }},
        {"SetTWDirectory",
         [&] { return control_->Ask(DISPID_ZEMOLE_SETTWDIRECTORY, folder_.Path()); }},
        {"EncryptDatabase", [&] { return Encrypt("Plain"); }},
    };
    for (const auto& [call, act] : calls) {
        SCOPED_TRACE(call);
        // Starts as true, so the test also fails if the call is never made.
        bool answer = true;
        const Interruption interruption([&] { answer = act(); });
        // The refused call must not disturb the work it interrupted, which still succeeds.
        EXPECT_TRUE(Encrypt("Plain"));
        EXPECT_FALSE(answer);
        EXPECT_FALSE(InsertPhrasesWindow());
    }
    EXPECT_EQ(user_.TakeBoxes(), Boxes{});
    EXPECT_TRUE(control_->Open());
}

// The section is listed once the work is over; until then no table is read for it. The first
// section reads the very table that is being enciphered.
TEST_F(Database, ASectionChosenWhileTheHostEnciphersIsListedAfterTheWork) {
    folder_.WritePlainTable("Plain", Texts(3, "Fresh"));
    AddSectionOn("Plain");
    // This case has to come first. The first round enciphers "Plain" once, after which it reads as
    // "Fresh"; every later round enciphers it once more.
    std::vector<std::pair<int, Texts>> cases{{sample::kCount, Texts(3, "Fresh")}};
    for (int section = 0; section < sample::kCount; ++section) {
        Choose(IDC_SECTION, section);
        cases.emplace_back(section, Phrases());
    }
    for (const auto& [section, phrases] : cases) {
        SCOPED_TRACE(section);
        // Starts from another section, so that the choice made during the work is a real change.
        // For the added section, the last one, this wraps round to 0.
        Choose(IDC_SECTION, (section + 1) % (sample::kCount + 1));
        const Interruption interruption([&, section = section] {
            Choose(IDC_SECTION, section);
            EXPECT_EQ(Phrases(), Texts{});
        });
        EXPECT_TRUE(Encrypt("Plain"));
        // Delivers the fill that was held back, after which the list must match the phrases noted
        // beforehand.
        PumpMessages();
        EXPECT_EQ(user_.TakeBoxes(), Boxes{});
        EXPECT_EQ(Phrases(), phrases);
    }
}

// The host's work ends by posting the fill that it held. A choice that comes before that message
// lists the phrases itself, and the message then has nothing left to read.
TEST_F(Database, AChoiceMadeAfterTheHostsWorkIsListedOnce) {
    folder_.WritePlainTable("Plain", Texts(3, "Fresh"));
    control_->Open();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Choose(IDC_SECTION, sample::kSkills);
        // This choice falls into the host's work, so its fill is held until the work ends.
        const Interruption interruption([&] { Choose(IDC_SECTION, sample::kInterests); });
        EXPECT_TRUE(Encrypt("Plain"));
        // Counting begins after the work but before any pumping, while the posted fill is still
        // waiting. The choice below makes the one reset allowed; a second would come from that
        // message.
        const ListResets resets;
        Choose(IDC_SECTION, sample::kLanguages);
        PumpMessages();
        EXPECT_EQ(resets.Count(), 1);
        EXPECT_EQ(Phrases(), (Texts{"Dutch", "French", "Welsh"}));
    }
}

TEST_F(Database, AChoiceMadeDuringAPreparationIsListedAfterIt) {
    folder_.WritePlainTable("New__", Texts(20, "Fresh"));
    AddSectionOn("New");
    const Interruption interruption([&] {
        // In the middle of the preparation "New" cannot be read yet, since its files appear only
        // when they are complete.
        EXPECT_TRUE(StoredPhrases(Path("New")).empty());
        Choose(IDC_SECTION, sample::kLanguages);
        EXPECT_EQ(Phrases(), Texts{});
    });
    Choose(IDC_SECTION, sample::kCount);
    // The later choice wins the list, yet the preparation begun for the other section is carried
    // through to all 20 phrases.
    EXPECT_EQ(Phrases(), (Texts{"Dutch", "French", "Welsh"}));
    EXPECT_EQ(StoredPhrases(Path("New")).size(), 20u);
}

TEST_F(Database, APreparationOutlastsTheDialogAndTheHostsReference) {
    folder_.WritePlainTable("New__", Texts(20, "Fresh"));
    AddSectionOn("New");
    const Interruption interruption([&] {
        // Takes away everything outside that could keep the control alive: first the dialog, then
        // the host's reference. In between, the control must still refuse a new context, as its
        // work is not over.
        DestroyWindow(InsertPhrasesWindow());
        EXPECT_FALSE(control_->SetContext(2));
        control_->Release();
    });
    Choose(IDC_SECTION, sample::kCount);
    // The work has to hold the control until it is done and then let it go, or this wait would
    // fail.
    EXPECT_TRUE(PumpUntil(AllObjectsAreGone));
    EXPECT_EQ(StoredPhrases(Path("New")), Texts(20, PhraseCipherEncode("Fresh")));
}

}  // namespace
