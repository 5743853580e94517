// Where the control's dialogs open, wherever the host's window lies on the screen.

#include <algorithm>
#include <set>

#include "phrasectl/occupation/find_fixture.h"
#include "winkit/geometry.h"
#include "winkit/window_query.h"

namespace {

RECT WorkAreaOf(const RECT& rect) {
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const RECT& rect) {
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
           std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

// Notes where each dialog of the thread stands whenever it is visible and has moved or appeared.
class DialogPlaces : winkit::Pinned {
public:
    DialogPlaces() { current_ = this; }
    ~DialogPlaces() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }

    // Caption and rectangle of each dialog seen since the last call; a progress window has none.
    std::vector<std::pair<std::string, RECT>> Take() { return std::exchange(seen_, {}); }

private:
    static LRESULT CALLBACK OnReturned(int code, WPARAM wParam, LPARAM lParam) {
        const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (sent.message == WM_WINDOWPOSCHANGED && IsWindowVisible(sent.hwnd) &&
            GetAncestor(sent.hwnd, GA_PARENT) == GetDesktopWindow() &&
            winkit::WindowClassName(sent.hwnd) == "#32770") {
            current_->seen_.emplace_back(winkit::WindowText(sent.hwnd),
                                         winkit::WindowRect(sent.hwnd));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline DialogPlaces* current_ = nullptr;
    HHOOK hook_ = SetWindowsHookExA(WH_CALLWNDPROCRET, OnReturned, nullptr, GetCurrentThreadId());
    std::vector<std::pair<std::string, RECT>> seen_;
};

// Where "Insert Phrases" goes when nothing keeps it on the screen: centred above the window, or
// else right-aligned under it and lifted off the bottom of the desktop.
RECT UnlimitedPlace(const RECT& anchor, SIZE size) {
    const RECT above =
        winkit::RectAt({winkit::Center(anchor).x - size.cx / 2, anchor.top - 2 - size.cy}, size);
    if (above.top >= -10) return above;
    const LONG lowest = winkit::WindowRect(GetDesktopWindow()).bottom - 30 - size.cy;
    return winkit::RectAt({anchor.right - size.cx, std::min(anchor.bottom + 2, lowest)}, size);
}

using Placement = FindFixture;

TEST_F(Placement, EveryDialogOpensInsideTheWorkAreaWhereverThePositionWindowLies) {
    Click(IDOK);
    const RECT work = WorkAreaOf(winkit::WindowRect(GetDesktopWindow()));
    const SIZE anchorSize{200, 60};
    const LONG lefts[] = {work.left - 150,  work.left,
                          work.left + 50,   winkit::Center(work).x - 100,
                          work.right - 230, work.right - 40};
    const LONG tops[] = {work.top - 40,          work.top,          work.top + 30,
                         winkit::Center(work).y, work.bottom - 150, work.bottom - 20};
    std::set<std::string> captions;
    int unchanged = 0;
    for (const LONG left : lefts) {
        for (const LONG top : tops) {
            const HostWindow field("Field", winkit::RectAt({left, top}, anchorSize));
            const RECT anchor = winkit::WindowRect(field.Handle());
            SCOPED_TRACE("position window at " + Describe(anchor));
            control_->Call(DISPID_ZEMOLE_SETPOSWINDOW, long{HandleToLong(field.Handle())});
            DialogPlaces places;

            const HWND dialog = control_->Open();
            ASSERT_TRUE(dialog);
            const RECT opened = winkit::WindowRect(dialog);
            const RECT old = UnlimitedPlace(anchor, winkit::Size(opened));
            if (Inside(old, WorkAreaOf(old))) {
                ++unchanged;
                EXPECT_EQ(Describe(opened), Describe(old)) << "it fitted where it always opened";
            }
            InFindDialog([&](HWND find) {
                SearchFor(find, "");  // The skinned message box.
                SearchFor(find, "school");
            });
            Click(IDOK);

            user_.When("Insert Phrases", [](HWND all) { SendMessageA(all, WM_CLOSE, 0, 0); });
            control_->Run(ZEMOLE_RUN_INSERT_ALL);

            for (const auto& [caption, rect] : places.Take()) {
                captions.insert(caption);
                EXPECT_TRUE(Inside(rect, WorkAreaOf(rect)))
                    << "\"" << caption << "\" at " << Describe(rect) << ", the work area is "
                    << Describe(WorkAreaOf(rect));
            }
        }
    }
    // Each dialog was seen: Insert Phrases (both kinds), Find Occupation, the box, the progress.
    EXPECT_EQ(captions,
              (std::set<std::string>{"", "Find Occupation", "Insert Phrases", "No key words"}));
    EXPECT_GT(unchanged, 4) << "positions where the dialog fits as it always has";
}

}  // namespace
