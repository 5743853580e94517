/*
 * Tests the full-text search of the encyclopedia in two ways: HostSearch calls the library as a
 * host program does, and SearchDialog works the dialog's controls. Both search the sample titles,
 * whose labels tell which topic a pane shows. A fetch returns what the last successful FreeSearch
 * left behind, so the host tests always search first. Several tests run other calls in the middle
 * of a fetch, because it lets waiting messages through.
 */
#include <algorithm>
#include <set>

#include "encyclopedia_fixture.h"

namespace {

class HostSearch : public EncyclopediaTest {
protected:
    // A fatal failure here makes GoogleTest skip the body of the test.
    void SetUp() override { ASSERT_EQ(Initialize(), 1); }

    // Sorted, since the order of matches is the search engine's business.
    Texts Describe(const std::vector<DOTSearchResult>& entries) {
        Texts texts;
        for (const DOTSearchResult& entry : entries)
            texts.push_back(std::string(entry.title) + '|' + entry.context + '|' +
                            std::to_string(entry.number));
        std::ranges::sort(texts);
        return texts;
    }

    // Fetches while `act` is waiting in the message queue.
    std::vector<DOTSearchResult> FetchDuring(int capacity, std::function<void()> act) {
        // Static because a timer procedure is a plain function pointer, so the lambda can capture
        // nothing.
        static std::function<void()> waiting;
        waiting = std::move(act);
        const TIMERPROC run = [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
            // The timer would otherwise fire again. Emptying `waiting` before the call shows
            // afterwards that the action has run.
            KillTimer(nullptr, timer);
            std::exchange(waiting, nullptr)();
        };
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, run);
        // Sleeping handles no messages, so the timer is overdue but has not run when the fetch
        // begins. The action therefore runs inside the fetch.
        Sleep(5 * USER_TIMER_MINIMUM);
        // The extra entry is a guard: it starts out blank and must still be blank after the fetch.
        std::vector<DOTSearchResult> entries(capacity + 1);
        DOTSearchResults results{capacity, entries.data()};
        library_->FetchSearchResults(&results);
        EXPECT_FALSE(waiting) << "no message was let through";
        EXPECT_STREQ(entries.back().title, "") << "written past the capacity";
        entries.pop_back();
        return entries;
    }

    static void ExpectDistinctClerks(const std::vector<DOTSearchResult>& entries) {
        std::set<int> numbers;
        for (const DOTSearchResult& entry : entries) {
            // Title and number must belong to the same topic: 9012 goes with "Clerk 12". The set
            // then shows that no clerk came twice.
            ASSERT_EQ(entry.title, "Clerk " + std::to_string(entry.number - kFirstClerkNumber));
            numbers.insert(entry.number);
        }
        EXPECT_EQ(numbers.size(), entries.size());
    }

    // The number is the whole part of the context, so "1234.56" gives 1234.
    const Texts bread_{"Baker|313|313", "Cook|1234.56|1234"};
};

TEST_F(HostSearch, FetchesTitleContextAndNumberOfEachMatch) {
    // The second argument chooses between all words and any word: "bread soup" leaves only the
    // Cook, while "patients bakes" finds two topics that share neither word. A context that is no
    // number gives 0. The topic without a title counts as a match, but its entry stays blank.
    const struct {
        const char* query;
        BOOL allWords;
        Texts expected;
    } cases[] = {
        {"bread", TRUE, bread_},
        {"bread soup", TRUE, {"Cook|1234.56|1234"}},
        {"patients bakes", FALSE, {"Baker|313|313", "Nurse|075|75"}},
        {"rock*", TRUE, {std::string("Astronaut|") + kLongContext + "|0"}},
        {"nameless", TRUE, {"||0"}},
    };
    for (const auto& [query, allWords, expected] : cases)
        EXPECT_EQ(Describe(library_->Fetch(library_->FreeSearch(query, allWords))), expected)
            << query;
}

TEST_F(HostSearch, FruitlessSearchKeepsThePreviousResult) {
    library_->FreeSearch("bread", TRUE);
    // The three queries fail in different ways: no match, an unclosed parenthesis and no words at
    // all.
    for (const char* query : {"unicorn", "(bread", ""})
        EXPECT_EQ(library_->FreeSearch(query, TRUE), 0) << query;
    EXPECT_EQ(Describe(library_->Fetch(2)), bread_);
}

TEST_F(HostSearch, KeepsFiveHundredAndFillsNoSmallerBuffer) {
    EXPECT_EQ(library_->FreeSearch("filing", TRUE), 500);
    // With room for 499 of 500 matches, the fetch leaves every entry blank instead of filling part
    // of the buffer.
    EXPECT_EQ(Describe(library_->Fetch(499)), Texts(499, "||0"));
    ExpectDistinctClerks(library_->Fetch(500));
}

// Entries 0, 20, ... 480 let through what is waiting, and the host's window reposts meanwhile.
TEST_F(HostSearch, FetchLetsThroughOnlyWhatWaitsAtEachPause) {
    EXPECT_EQ(library_->FreeSearch("filing", TRUE), 500);
    const RepostingWindow reposting;
    reposting.Start();
    ExpectDistinctClerks(library_->Fetch(500));
    // 500 entries with a pause at every 20th make 25 pauses, and one message is handled at each. A
    // pause that emptied the queue would also take the reposted messages and raise the count.
    EXPECT_EQ(reposting.Handled(), 25);
}

TEST_F(HostSearch, SearchDuringAFetchNeitherOverrunsNorMixesResults) {
    library_->FreeSearch("bread", TRUE);
    // The inner search finds 500 matches while the buffer has room for two. The running fetch must
    // finish with the bread results, and only the next one sees the clerks.
    EXPECT_EQ(Describe(FetchDuring(2, [&] { library_->FreeSearch("filing", TRUE); })), bread_);
    ExpectDistinctClerks(library_->Fetch(500));
}

TEST_F(HostSearch, CleanupDuringAFetchFreesNothingInUse) {
    library_->FreeSearch("filing", TRUE);
    ExpectDistinctClerks(FetchDuring(500, [&] {
        // The cleanup comes while entries are still being copied, and all 500 must arrive intact.
        // Afterwards a search finds nothing.
        library_->Cleanup();
        library_->Idle();
    }));
    EXPECT_EQ(library_->FreeSearch("filing", TRUE), 0);
}

class SearchDialog : public EncyclopediaTest {
protected:
    void SetUp() override {
        Open();
        search_ = OpenWith(IDC_SEARCH, kSearchCaption);
        list_ = GetDlgItem(search_, IDC_MATCH_LIST);
    }

    HWND search_ = nullptr;
    HWND list_ = nullptr;
};

TEST_F(SearchDialog, GoToTopicShowsItsHitsAndIsOneBackStep) {
    EXPECT_EQ(GetWindow(search_, GW_OWNER), window_);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(search_, IDC_GO_TO_MATCH)));
    EXPECT_EQ(Find(search_, "patients"), Texts{"Nurse"});
    EXPECT_EQ(ItemText(search_, IDC_MATCH_COUNT), "1");
    // With matches listed but no line selected, the button must leave the dialog open.
    ClickButton(search_, IDC_GO_TO_MATCH);
    ASSERT_TRUE(IsWindowVisible(search_)) << "no line was selected";

    SelectLine(list_, 0);
    ClickButton(search_, IDC_GO_TO_MATCH);
    EXPECT_FALSE(IsWindowVisible(search_));
    EXPECT_EQ(ShownLabels(window_), InStep("075"));
    // The hits are marked in the main pane alone, and going back removes the marks.
    EXPECT_GT(HitPixels(main_), 0);
    EXPECT_EQ(HitPixels(strip_) + HitPixels(companion_), 0);

    ClickButton(window_, IDC_BACK);
    EXPECT_EQ(ShownLabels(window_), InStep("top"));
    EXPECT_EQ(HitPixels(main_), 0);
}

TEST_F(SearchDialog, KeyboardFindsAndOpensWithoutMovingTheSelection) {
    // Both boxes start ticked, so these clicks clear them. Any word then matches, which finds two
    // topics, and the dialog stays open after showing one.
    ClickButton(search_, IDC_ALL_WORDS);
    ClickButton(search_, IDC_AUTO_CLOSE);
    SetDlgItemTextA(search_, IDC_QUERY, "patients bakes");
    SetFocus(GetDlgItem(search_, IDC_FIND));
    PressKey(GetFocus(), VK_RETURN);
    EXPECT_EQ(GetFocus(), GetDlgItem(search_, IDC_FIND));
    const Texts titles = ListItems(list_);
    ASSERT_EQ(titles.size(), 2u);

    for (const auto& [line, key] : {std::pair{0, VK_SPACE}, {1, VK_RETURN}, {0, VK_RETURN}}) {
        SetFocus(list_);
        SelectLine(list_, line);
        PressKey(list_, key);
        // The order of the matches is not fixed, so the expected topic is taken from the title on
        // the line.
        EXPECT_EQ(ShownLabel(main_), titles[line] == "Nurse" ? "075" : "313");
        EXPECT_EQ(SelectedLine(list_), line);
        EXPECT_TRUE(IsWindowVisible(search_));
    }
    PressKey(list_, VK_ESCAPE);
    EXPECT_FALSE(IsWindow(search_));
}

TEST_F(SearchDialog, FruitlessSearchSaysWhyAndKeepsTheList) {
    Find(search_, "patients");
    // All words are required here, so "patients bakes" finds nothing, as no topic has both.
    const std::pair<const char*, ShownBox> cases[] = {
        {"", {"No Keywords Given", "Please enter the word(s) you wish to search for"}},
        {"patients bakes", {"Text Not Found", "Could not find text in database"}},
        {"(patients", {"Search Error", "An error occurred while searching"}},
    };
    for (const auto& [query, box] : cases) {
        EXPECT_EQ(Find(search_, query), Texts{"Nurse"});
        EXPECT_EQ(user_.TakeBoxes(), Boxes{box});
    }
    // The kept list must still work, not merely be displayed.
    SelectLine(list_, 0);
    ClickButton(search_, IDC_GO_TO_MATCH);
    EXPECT_EQ(ShownLabel(main_), "075");
}

TEST_F(SearchDialog, TellsTheFullCountAndListsFiveHundred) {
    // List and count stop at 500, and only the message box tells of all 750 matches.
    EXPECT_EQ(Find(search_, "filing").size(), 500u);
    EXPECT_EQ(ItemText(search_, IDC_MATCH_COUNT), "500");
    EXPECT_EQ(user_.TakeBoxes(),
              (Boxes{{"Search Message",
                      "The search found more than 500 matches.  Only the first 500 will be shown.\n"
                      "Number of Matches:\n750"}}));
}

TEST_F(SearchDialog, ListAndHostEachGetTheSearchThatTheyExpect) {
    Find(search_, "patients");
    EXPECT_STREQ(library_->Fetch(1)[0].title, "Nurse");
    // The host's new search replaces what the host fetches, but the list's line must still open
    // the Nurse. Opening it must in turn leave the host's result alone.
    library_->FreeSearch("bakes", TRUE);
    DoubleClickLine(list_, 0);
    EXPECT_EQ(ShownLabels(window_), InStep("075"));
    EXPECT_GT(HitPixels(main_), 0);
    EXPECT_STREQ(library_->Fetch(1)[0].title, "Baker");
}

TEST_F(SearchDialog, BackStaysInStepWhenTheCompanionCannotFollow) {
    Follow(main_, "313");
    Find(search_, "soup");
    DoubleClickLine(list_, 0);
    // The Cook has no companion text, so the companion pane stays with the Baker while the main
    // pane moves on. Each step back must bring all panes to the same topic again.
    EXPECT_EQ(ShownLabels(window_), (Texts{"about 313", "heading 1234.56", "1234.56"}));
    for (const char* context : {"313", "top"}) {
        ClickButton(window_, IDC_BACK);
        EXPECT_EQ(ShownLabels(window_), InStep(context));
    }
}

}  // namespace
