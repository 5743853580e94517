// A random walk of a user and a host through both libraries. A seed fixes the choices, but not what
// the system's timers do between them, so a fault may need several runs to show again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "random_host.h"
#include "random_user.h"
#include "support/sweep.h"
#include "watchdog.h"
#include "winkit/window_query.h"

namespace {

constexpr int kWalks = 4;
constexpr int kStepsPerWalk = 250;
constexpr UINT kTickMs = 30;

// How often the walks have seen each window, and have called from each place.
using Tally = std::map<std::string, int>;

bool HasProgressBar(HWND dialog) {
    return FindWindowExA(dialog, nullptr, "msctls_progress32", nullptr);
}

// Steps are taken from the outermost loop, and from a timer while a modal loop keeps that waiting.
class Walk : winkit::Pinned {
public:
    Walk(uint32_t seed, const std::string& folder, Watchdog& watchdog, Tally& tally)
        : dice_(seed),
          watchdog_(watchdog),
          tally_(tally),
          host_(dice_, folder, [this] { OnEvent(); }) {
        current = this;
        SetWindowLongPtrA(messenger_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OnMessage));
    }

    ~Walk() {
        UnhookWindowsHookEx(hook_);
        DestroyWindow(messenger_);
    }

    void Run() {
        while (stepsLeft_ > 0) {
            Step();
            PumpMessages();
        }
        user_.LetGo();
        PumpMessages();
    }

private:
    static constexpr UINT kInterruption = WM_APP;
    static inline Walk* current = nullptr;

    static LRESULT CALLBACK OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_TIMER) current->OnTick();
        if (message == kInterruption) current->OnInterruption();
        return DefWindowProcA(window, message, wParam, lParam);
    }

    // Progress dialogs come and go between two steps, so they are caught as they are set up.
    static LRESULT CALLBACK OnSentMessage(int code, WPARAM wParam, LPARAM lParam) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent.message == WM_INITDIALOG && HasProgressBar(sent.hwnd) && current->dice_.OneIn(2))
            PostMessageA(current->messenger_, kInterruption, 0, 0);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    void Step() {
        --stepsLeft_;
        SetTimer(messenger_, 1, kTickMs, nullptr);
        for (const HWND window : VisibleTopWindows()) ++tally_[winkit::WindowText(window)];
        if (VisibleTopWindows().size() == 1 || dice_.OneIn(7)) return CallLibraries();
        Note(user_.Act(host_.Window()));
    }

    void OnTick() {
        if (stepsLeft_ > 0) return Step();
        user_.BackOut(host_.Window());
    }

    // The message comes through when a call lets messages through, or else once it is over.
    void CallLibraries() {
        const RandomHost::Call& call = host_.ChooseCall();
        if (dice_.OneIn(2)) PostMessageA(messenger_, kInterruption, 0, 0);
        Note(call.name);
        calls_.push_back(call.name);
        (host_.*call.make)();
        calls_.pop_back();
    }

    void OnInterruption() {
        if (std::ranges::any_of(VisibleTopWindows(), HasProgressBar))
            return CallFrom("behind a progress bar");
        if (!calls_.empty()) CallFrom(std::string("inside ") + calls_.back());
    }

    void OnEvent() {
        if (dice_.OneIn(2)) CallFrom("inside an event");
    }

    void CallFrom(const std::string& place) {
        if (stepsLeft_ <= 0) return;
        --stepsLeft_;
        ++tally_[place];
        Note(place + ":");
        CallLibraries();
    }

    void Note(const std::string& step) {
        watchdog_.Note(std::string(2 * calls_.size(), ' ') + step);
    }

    Dice dice_;
    Watchdog& watchdog_;
    Tally& tally_;
    int stepsLeft_ = kStepsPerWalk;
    std::vector<const char*> calls_;  // Those that are running, outermost first.
    const HWND messenger_ =
        CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    RandomUser user_{dice_};
    RandomHost host_;
    const HHOOK hook_ =
        SetWindowsHookExA(WH_CALLWNDPROC, OnSentMessage, nullptr, GetCurrentThreadId());
};

TEST(Walk, NeitherCrashesNorHangs) {
    const SampleSetting setting;
    Watchdog watchdog;
    Tally tally;
    int walks = 0;
    for (Sweep sweep(kWalks); sweep.Next() && !HasFailure(); ++walks) {
        setting.Reset();
        Walk(sweep.Seed(), setting.DataFolder(), watchdog, tally).Run();
        watchdog.Note("unloading");
        PumpMessages();
        EXPECT_EQ(LibrariesInProcess(), std::vector<std::string>{});
        EXPECT_EQ(VisibleTopWindows().size(), 0u);
        EXPECT_EQ(setting.StrayFiles(), std::vector<std::string>{});
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
    }

    // A walk whose input went astray would pass without having been anywhere.
    if (walks < kWalks) return;
    for (const char* place :
         {"Occupational Encyclopedia", "Search All Job Descriptions", "Help", "Insert Phrases",
          "inside an event", "inside DOTFetchSearchResults", "behind a progress bar"})
        EXPECT_GT(tally[place], 0) << place;
}

}  // namespace
