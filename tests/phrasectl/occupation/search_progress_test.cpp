/*
 * Steps a real progress dialog through its run and checks its text, its bar, when it closes and
 * how it treats the message queue meanwhile. The fixture creates and shows the dialog; a test then
 * sets a total, which starts a new run, and calls StepTo with rising numbers. The tests run on the
 * dialog's own thread, so a message is handled only when a step lets it through.
 */
#include <gtest/gtest.h>

#include "phrasectl/common/resource.h"
#include "phrasectl/occupation/search_progress_dlg.h"
#include "support/window_driver.h"

namespace {

class SearchProgress : public testing::Test {
protected:
    SearchProgress() {
        InitCommonControls();
        progress_.SetPhaseTexts("Searching", "Grouping");
        progress_.Create(nullptr);
        progress_.Show();
    }

    std::string Status() const { return ItemText(progress_.Handle(), IDC_SEARCH_STATUS); }
    int Position() const {
        return SendMessageA(progress_.Item(IDC_PROGRESS_BAR), PBM_GETPOS, 0, 0);
    }

    // The message is posted before the step, so it is gone afterwards only if the step pumped.
    // PM_REMOVE also clears a message left over, which would otherwise be counted at the next
    // step.
    bool PumpsAt(int step) {
        progress_.Post(WM_APP);
        progress_.StepTo(step);
        MSG left;
        return !PeekMessageA(&left, nullptr, WM_APP, WM_APP, PM_REMOVE);
    }

    CSearchProgressDlg progress_;
};

// Of 100, step 50 still belongs to the first phase and 51 to the second. Reaching the total does
// not close the dialog, nor do the OK and Cancel commands; 61 of 60 does. The bar then stays at
// 40, the last step shown.
TEST_F(SearchProgress, ChangesItsTextPastTheHalfAndClosesOnlyPastTheTotal) {
    progress_.SetTotal(100);
    progress_.StepTo(50);
    EXPECT_EQ(Status(), "Searching");
    progress_.StepTo(51);
    EXPECT_EQ(Status(), "Grouping");
    progress_.SetTotal(60);
    EXPECT_EQ(Status(), "Searching");

    progress_.StepTo(60);
    for (const int key : {IDOK, IDCANCEL}) progress_.Send(WM_COMMAND, key);
    EXPECT_TRUE(IsWindowVisible(progress_.Handle()));
    Sleep(80);  // Steps in quick succession are not all shown.
    progress_.StepTo(40);
    Sleep(80);
    progress_.StepTo(61);
    EXPECT_FALSE(IsWindowVisible(progress_.Handle()));
    EXPECT_EQ(Position(), 40);
}

TEST_F(SearchProgress, ShowsTheLastStepBeforeItCloses) {
    progress_.SetTotal(60);
    for (int step = 1; step <= 60; ++step) progress_.StepTo(step);
    progress_.StepTo(61);
    EXPECT_FALSE(IsWindowVisible(progress_.Handle()));
    // The steps come too fast for all to be shown, so closing has to bring the bar up to 60 first.
    EXPECT_EQ(Position(), 60);
}

TEST_F(SearchProgress, LetsMessagesThroughLessOftenInALongRun) {
    const std::pair<int, std::vector<int>> cases[] = {
        {60, {0, 5, 10, 15}}, {500, {}}, {600, {0, 15}}};
    for (const auto& [total, expected] : cases) {
        progress_.SetTotal(total);
        std::vector<int> pumped;
        for (int step = 0; step < 20; ++step) {
            if (PumpsAt(step)) pumped.push_back(step);
        }
        EXPECT_EQ(pumped, expected) << total;
    }
}

// Steps 0, 5, ... 60 let through what is waiting, and a window of the host reposts meanwhile.
TEST_F(SearchProgress, LetsThroughOnlyWhatWaitsAtEachPause) {
    const RepostingWindow reposting;
    reposting.Start();
    progress_.SetTotal(60);
    for (int step = 1; step <= 60; ++step) progress_.StepTo(step);
    // The loop passes twelve multiples of five, 5 to 60; step 0, before it, makes thirteen.
    EXPECT_EQ(reposting.Handled(), 13);
}

// The skin is not running here, so its timer cannot come to the rescue.
TEST_F(SearchProgress, NeitherWaitsForAMessageNorSwallowsARequestToQuit) {
    static int alarms = 0;
    // If a step waited for a message, this timer would wake it after five seconds, so the test
    // fails instead of hanging.
    const UINT_PTR alarm =
        SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR, DWORD) WINAPI { ++alarms; });
    progress_.SetTotal(60);
    for (int step = 0; step <= 60 && alarms == 0; ++step) progress_.StepTo(step);
    KillTimer(nullptr, alarm);
    EXPECT_EQ(alarms, 0);

    // Step 5 of 60 is one that pumps. The quit message must still be in the queue afterwards, with
    // its exit code.
    PostQuitMessage(7);
    progress_.StepTo(5);
    MSG quit{};
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    EXPECT_EQ(quit.wParam, 7u);
}

}  // namespace
