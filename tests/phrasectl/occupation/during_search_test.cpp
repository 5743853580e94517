// What happens in the built control while a search lets messages through.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "phrasectl/occupation/find_fixture.h"
#include "winkit/window.h"

namespace {

// A window of the host that has a message waiting whenever the progress bar has moved. It handles
// the `nth` with `act`, and those before so slowly that the bar's next step is due to be shown.
class Interruption : CWnd {
public:
    Interruption(size_t nth, std::function<void()> act) : nth_(nth), act_(std::move(act)) {
        CreateEx(0, "STATIC", "", 0, {}, HWND_MESSAGE);
        current_ = this;
    }
    ~Interruption() override { UnhookWindowsHookEx(hook_); }

    std::vector<int> positions;
    bool happened = false;

private:
    static LRESULT CALLBACK OnSent(int code, WPARAM wParam, LPARAM lParam) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent.message == PBM_SETPOS) {
            current_->positions.push_back(sent.wParam);
            if (!std::exchange(current_->waiting_, true)) current_->Post(WM_APP);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_APP) return CWnd::WindowProc(message, wParam, lParam);
        waiting_ = false;
        if (++handled_ < nth_) Sleep(80);
        if (handled_ == nth_) {
            happened = true;
            act_();
        }
        return 0;
    }

    static inline Interruption* current_ = nullptr;
    HHOOK hook_ = SetWindowsHookExA(WH_CALLWNDPROC, OnSent, nullptr, GetCurrentThreadId());
    bool waiting_ = false;
    size_t handled_ = 0;
    size_t nth_;
    std::function<void()> act_;
};

// Messages at which the search is, in turn: starting, reading results, about to open the
// table, and in each walk over the results.
constexpr size_t kMoments[] = {1, 2, 3, 4, 9, 13};

using DuringSearch = FindFixture;

TEST_F(DuringSearch, TheProgressWindowRunsInFrontOfTheDisabledDialog) {
    Interruption watcher(13, [] {
        EXPECT_FALSE(IsWindowEnabled(FindTopWindow(kFindCaption)));
        const HWND progress = ProgressWindow();
        ASSERT_TRUE(progress);
        EXPECT_EQ(ItemText(progress, IDC_SEARCH_STATUS), "Grouping the job titles...");
        EXPECT_EQ(SendDlgItemMessageA(progress, IDC_PROGRESS_BAR, PBM_GETRANGE, FALSE, 0), 62);
        const HWND picture = GetDlgItem(progress, IDC_SEARCH_ANIMATION);
        const auto frame = ClientPixels(picture);
        EXPECT_TRUE(PumpUntil([&] { return ClientPixels(picture) != frame; })) << "a still picture";
    });
    Find("bread");
    EXPECT_TRUE(watcher.happened);
    EXPECT_FALSE(ProgressWindow());

    const std::vector<int> afterPauses{0, 1, 0, 2, 6, 11, 31, 46};
    auto seen = watcher.positions.begin();
    for (const int position : afterPauses) {
        seen = std::find(seen, watcher.positions.end(), position);
        EXPECT_NE(seen, watcher.positions.end()) << position;
    }
}

TEST_F(DuringSearch, CommandsThatWereOnTheirWayAreIgnored) {
    const Interruption clicks(2, [] {
        const HWND dialog = FindTopWindow(kFindCaption);
        SetDlgItemTextA(dialog, IDC_KEY_WORDS, "cleans");
        for (const int button : {IDC_SEARCH, IDCANCEL}) SendMessageA(dialog, WM_COMMAND, button, 0);
        SendMessageA(InsertPhrasesWindow(), WM_COMMAND, IDC_FIND, 0);
    });
    EXPECT_EQ(Find("bread"), Texts{"Baker"});
    EXPECT_TRUE(clicks.happened);
}

TEST_F(DuringSearch, TheHostMayCloseItsWindowsAndReleaseTheControl) {
    for (const size_t moment : kMoments) {
        SCOPED_TRACE(moment);
        NewControl(1);
        const HostWindow document("Document");
        SetActiveWindow(document.Handle());
        OpenOn(sample::kDuties);
        const Interruption closing(moment, [&] {
            DestroyWindow(document.Handle());
            control_->Release();
            PumpFor(30);
            EXPECT_FALSE(AllObjectsAreGone());
        });
        Find("school teacher");
        EXPECT_TRUE(closing.happened);
        EXPECT_TRUE(PumpUntil(AllObjectsAreGone));
        EXPECT_EQ(VisibleTopWindows(), std::vector{host_.Handle()});
        EXPECT_EQ(user_.TakeBoxes().size(), 0u);
        EXPECT_EQ(state_.Load(1).GetFoundTitle(sample::kDuties, 0), "Baker");
    }
}

TEST_F(DuringSearch, ADialogThatIsClosedAndOpenedAgainGetsNothingFromTheOldSearch) {
    for (const size_t moment : kMoments) {
        SCOPED_TRACE(moment);
        const Interruption reopening(moment, [&] {
            SendMessageA(InsertPhrasesWindow(), WM_CLOSE, 0, 0);
            OpenOn(sample::kDuties);
            Click(IDC_FIND);  // A second search would close the title under the first.
        });
        EXPECT_EQ(Find("school teacher"), (Texts{"Baker", "Cook"}));
        EXPECT_TRUE(reopening.happened);
    }
    EXPECT_EQ(Find("cleans"), Texts{"Janitor"});
}

}  // namespace
