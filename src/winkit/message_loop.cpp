#include "winkit/message_loop.h"

#include <algorithm>
#include <vector>

namespace winkit {
namespace {

std::vector<std::unique_ptr<CWnd>> retired;

// Owners are left out: the keys of a popup are no business of the dialog that opened it.
HWND ParentOf(HWND window) { return WindowStyle(window) & WS_CHILD ? GetParent(window) : nullptr; }

// Takes one object off the list before it is deleted, since its end may retire others.
std::unique_ptr<CWnd> TakeIdleObject() {
    const auto idle =
        std::ranges::find_if(retired, [](const auto& object) { return !object->InHandler(); });
    if (idle == retired.end()) return nullptr;
    std::unique_ptr<CWnd> object = std::move(*idle);
    retired.erase(idle);
    return object;
}

}  // namespace

bool PreTranslate(MSG& message) {
    for (HWND window = message.hwnd; window; window = ParentOf(window)) {
        CWnd* const object = CWnd::FromHandle(window);
        if (object && object->PreTranslateMessage(message)) return true;
    }
    return false;
}

void PumpPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void Retire(std::unique_ptr<CWnd> object) {
    DeleteRetiredWindows();
    if (object) retired.push_back(std::move(object));
}

void DeleteRetiredWindows() {
    while (const std::unique_ptr<CWnd> object = TakeIdleObject()) object->DestroyWindow();
}

}  // namespace winkit
