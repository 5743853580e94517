#include "winkit/message_loop.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace winkit {
namespace {

// A pump posts a marker behind the messages that are waiting when it begins. Posted messages come
// out in the order of their posting, so the marker ends those that were waiting, and a window that
// posts itself a message from its handler cannot keep the pump running. Input, painting and timers
// come out after every posted message, and only those that are due are waiting.
constexpr UINT kInputAndPainting = PM_QS_INPUT | PM_QS_PAINT;
// In case a loop that runs inside the pump, such as a message box's, took the marker.
constexpr int kMostMessagesPerPump = 500;

UINT MarkerMessage() {
    static const UINT message = RegisterWindowMessageA("winkit pump marker");
    return message;
}

// Tells this library's markers from those of another library's pumps on the same thread.
LPARAM ModuleTag() {
    static const char tag = 0;
    return reinterpret_cast<LPARAM>(&tag);
}

bool IsMarker(const MSG& message) { return !message.hwnd && message.message == MarkerMessage(); }

class Marker {
public:
    Marker() : serial_(++lastSerial) {
        PostThreadMessageA(GetCurrentThreadId(), MarkerMessage(), serial_, ModuleTag());
    }

    bool Is(const MSG& message) const {
        return IsMarker(message) && message.wParam == serial_ && message.lParam == ModuleTag();
    }

private:
    static inline WPARAM lastSerial = 0;
    const WPARAM serial_;
};

enum class Taken { kNothing, kMessage, kMarker };

// Takes out one message that the window, the range and `flags` admit. None also for a request to
// quit, which goes back for the host's loop; it comes out whatever the filter.
std::optional<MSG> Take(UINT first, UINT last, UINT flags, HWND window = nullptr) {
    MSG message;
    if (!PeekMessageA(&message, window, first, last, PM_REMOVE | flags)) return std::nullopt;
    if (message.message != WM_QUIT) return message;
    PostQuitMessage(static_cast<int>(message.wParam));
    return std::nullopt;
}

// The character that translating a key makes is posted, yet belongs with its key.
void Deliver(MSG& message) {
    if (!PreTranslate(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return;
    if (std::optional<MSG> character = Take(WM_CHAR, WM_SYSDEADCHAR, 0, message.hwnd))
        Deliver(*character);
}

Taken TakeOne(const Marker* marker, UINT first = 0, UINT last = 0, UINT flags = 0) {
    std::optional<MSG> message = Take(first, last, flags);
    if (!message) return Taken::kNothing;
    if (marker && marker->Is(*message)) return Taken::kMarker;
    if (IsMarker(*message)) {
        // A pump that runs around this one is still looking for it.
        PostThreadMessageA(GetCurrentThreadId(), message->message, message->wParam,
                           message->lParam);
    } else {
        Deliver(*message);
    }
    return Taken::kMessage;
}

// Takes messages while there are any and the budget lasts. Returns what ended the run.
Taken TakeSome(int& budget, const Marker* marker, UINT first = 0, UINT last = 0, UINT flags = 0) {
    for (; budget > 0; --budget) {
        const Taken taken = TakeOne(marker, first, last, flags);
        if (taken != Taken::kMessage) return taken;
    }
    return Taken::kMessage;
}

// Each timer that is due goes through once: one whose handler outlasts its period is due again at
// once, and waits for the next pump.
void TakeDueTimers(int& budget) {
    std::vector<std::pair<HWND, WPARAM>> rung;
    MSG due;
    for (; budget > 0; --budget) {
        if (!PeekMessageA(&due, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE)) return;
        if (due.message != WM_TIMER || std::ranges::count(rung, std::pair{due.hwnd, due.wParam}))
            return;
        std::optional<MSG> timer = Take(WM_TIMER, WM_TIMER, 0);
        if (!timer) return;
        rung.emplace_back(timer->hwnd, timer->wParam);
        Deliver(*timer);
    }
}

std::vector<std::shared_ptr<CWnd>> retired;

// Owners are left out: the keys of a popup are no business of the dialog that opened it.
HWND ParentOf(HWND window) { return WindowStyle(window) & WS_CHILD ? GetParent(window) : nullptr; }

}  // namespace

bool PreTranslate(MSG& message) {
    for (HWND window = message.hwnd; window; window = ParentOf(window)) {
        CWnd* const object = CWnd::FromHandle(window);
        if (object && object->PreTranslateMessage(message)) return true;
    }
    return false;
}

bool PumpOneMessage() { return TakeOne(nullptr) == Taken::kMessage; }

bool PumpPendingMessages() {
    const Marker marker;
    int budget = kMostMessagesPerPump;
    // Without its marker the pump has taken out all that there was, or as many as it may.
    if (TakeSome(budget, &marker) == Taken::kMarker) {
        TakeSome(budget, nullptr, 0, 0, kInputAndPainting);
        TakeDueTimers(budget);
    }
    return budget < kMostMessagesPerPump;
}

void Retire(std::shared_ptr<CWnd> object) {
    if (object) retired.push_back(std::move(object));
    DeleteRetiredWindows();
}

void DeleteRetiredWindows() {
    // The list is emptied first, since the end of one object may retire another.
    while (!CWnd::InHandler() && !retired.empty()) std::exchange(retired, {}).clear();
}

}  // namespace winkit
