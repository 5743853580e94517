/*
 * Answers modal dialogs from a thread timer, which their own message loops dispatch. Each tick
 * looks through the visible top windows and handles at most one: a plan for its caption goes
 * first, then the answer to a message box. The timer callback finds its object through a global
 * pointer, so only one responder can be active at a time.
 */
#include "support/dialog_responder.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "support/window_driver.h"
#include "winkit/window_query.h"

namespace {

constexpr UINT kTickMs = 20;

DialogResponder* activeResponder = nullptr;

bool HasClass(HWND window, const char* name) {
    return lstrcmpiA(winkit::WindowClassName(window).c_str(), name) == 0;
}

}  // namespace

void PrintTo(const ShownBox& box, std::ostream* out) {
    *out << '[' << box.caption << "] " << box.text;
}

// Modal loops dispatch thread timers, so one reaches us inside any dialog.
DialogResponder::DialogResponder() : timer_(SetTimer(nullptr, 0, kTickMs, OnTick)) {
    activeResponder = this;
}

DialogResponder::~DialogResponder() {
    KillTimer(nullptr, timer_);
    activeResponder = nullptr;
}

void DialogResponder::When(std::string caption, std::function<void(HWND)> act) {
    plans_.push_back({std::move(caption), std::move(act)});
}

std::vector<ShownBox> DialogResponder::TakeBoxes() { return std::exchange(boxes_, {}); }

void CALLBACK DialogResponder::OnTick(HWND, UINT, UINT_PTR, DWORD) {
    DialogResponder* const self = activeResponder;
    if (!self) return;
    for (const HWND window : VisibleTopWindows()) {
        // A disabled window is usually the owner of a modal dialog. One whose plan is still
        // running must not be handled again by a tick from a nested loop.
        if (!IsWindowEnabled(window) || std::ranges::count(self->beingActedOn_, window)) continue;
        if (self->RunPlanFor(window) || self->AnswerIfBox(window)) return;
    }
}

bool DialogResponder::RunPlanFor(HWND window) {
    const auto plan = std::ranges::find(plans_, winkit::WindowText(window), &Plan::caption);
    if (plan == plans_.end()) return false;
    // The plan is taken out before it runs, because it may open another dialog whose ticks search
    // and change this list.
    const std::function<void(HWND)> act = std::move(plan->act);
    plans_.erase(plan);
    beingActedOn_.push_back(window);
    act(window);
    beingActedOn_.pop_back();
    return true;
}

bool DialogResponder::AnswerIfBox(HWND window) {
    if (!HasClass(window, "#32770")) return false;
    ShownBox box{winkit::WindowText(window), ""};
    HWND firstButton = nullptr;
    for (const HWND child : ChildWindows(window)) {
        if (HasClass(child, "Button")) {
            if (!firstButton && IsWindowVisible(child)) firstButton = child;
        } else if (!HasClass(child, "Static")) {
            // Any other kind of control, such as an edit box, marks a real dialog, which is left
            // alone.
            return false;
        } else if ((winkit::WindowStyle(child) & SS_TYPEMASK) != SS_ICON) {
            const std::string label = winkit::WindowText(child);
            box.text += box.text.empty() || label.empty() ? label : '\n' + label;
        }
    }
    if (!firstButton) return false;
    // Noted before the click, which may run a good deal of code before it returns.
    boxes_.push_back(std::move(box));
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(firstButton), BN_CLICKED),
                 reinterpret_cast<LPARAM>(firstButton));
    return true;
}
