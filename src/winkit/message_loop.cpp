#include "winkit/message_loop.h"

#include <utility>
#include <vector>

namespace winkit {
namespace {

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

bool PumpOneMessage() {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (!PreTranslate(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

bool PumpPendingMessages() {
    bool any = false;
    while (PumpOneMessage()) any = true;
    return any;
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
