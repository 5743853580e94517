// How a CWnd is tied to its window, and how a message finds it.

#include <unordered_map>
#include <utility>

#include "winkit/guard.h"
#include "winkit/window.h"

namespace {

// A window whose procedure we replaced. When someone else has replaced it again, ours cannot be
// taken out of the chain; the binding then outlives its object and only passes messages on.
struct Binding {
    CWnd* object;
    WNDPROC original;
};

// Constructed first and destroyed last, because window objects may be static too.
[[gnu::init_priority(101)]] std::unordered_map<HWND, Binding> bindings;

// A message on its way through a handler. Handlers nest, so these form a stack.
struct ActiveMessage : winkit::Pinned {
    static inline ActiveMessage* innermost = nullptr;

    ActiveMessage(const Binding& target, const MSG& content) : binding(target), message(content) {}
    ~ActiveMessage() { innermost = outer; }

    const Binding binding;
    const MSG message;
    LRESULT defaultResult = 0;
    ActiveMessage* const outer = std::exchange(innermost, this);
};

CWnd* objectAwaitingWindow = nullptr;
HHOOK creationHook = nullptr;

void StopAwaitingWindow() {
    objectAwaitingWindow = nullptr;
    if (creationHook) UnhookWindowsHookEx(std::exchange(creationHook, nullptr));
}

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

bool HasProcedure(HWND window, WNDPROC procedure) {
    return GetWindowLongPtrA(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(procedure);
}

}  // namespace

// A hook is the only way to meet a window of a system class before its first message.
CWnd::CreationScope::CreationScope(CWnd& object) {
    StopAwaitingWindow();
    objectAwaitingWindow = &object;
    creationHook = SetWindowsHookExA(WH_CBT, OnWindowCreated, nullptr, GetCurrentThreadId());
}

CWnd::CreationScope::~CreationScope() { StopAwaitingWindow(); }

LRESULT CALLBACK CWnd::OnWindowCreated(int code, WPARAM wParam, LPARAM lParam) {
    CWnd* const object = code == HCBT_CREATEWND ? std::exchange(objectAwaitingWindow, {}) : nullptr;
    if (!object) return CallNextHookEx(nullptr, code, wParam, lParam);

    const bool bound = winkit::Guarded([&] { object->Bind(reinterpret_cast<HWND>(wParam), true); });
    const LRESULT refused = bound ? CallNextHookEx(nullptr, code, wParam, lParam) : TRUE;
    if (refused) object->Unbind();
    StopAwaitingWindow();
    return refused;
}

CWnd::~CWnd() {
    const HWND window = window_;
    Unbind();
    if (window && ownsWindow_) ::DestroyWindow(window);
}

CWnd* CWnd::FromHandle(HWND window) {
    const auto found = bindings.find(window);
    return found == bindings.end() ? nullptr : found->second.object;
}

bool CWnd::SubclassWindow(HWND window) {
    if (Exists() || !IsWindow(window) || FromHandle(window)) return false;
    Bind(window, false);
    return true;
}

void CWnd::Bind(HWND window, bool owned) {
    Binding& binding = bindings[window];
    if (!binding.original) binding.original = ReplaceProcedure(window, Dispatch);
    binding.object = this;
    window_ = window;
    ownsWindow_ = owned;
    PreSubclassWindow();
}

void CWnd::Unbind() {
    const auto found = bindings.find(std::exchange(window_, nullptr));
    if (found == bindings.end()) return;
    found->second.object = nullptr;
    if (!HasProcedure(found->first, Dispatch)) return;
    ReplaceProcedure(found->first, found->second.original);
    bindings.erase(found);
}

bool CWnd::InHandler() { return ActiveMessage::innermost != nullptr; }

LRESULT CALLBACK CWnd::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = bindings.find(window);
    if (found == bindings.end()) return DefWindowProcA(window, message, wParam, lParam);

    const ActiveMessage active(found->second, {window, message, wParam, lParam, 0, {}});
    CWnd* const object = active.binding.object;
    const LRESULT result = winkit::Guarded(LRESULT{0}, [&] {
        return object ? object->WindowProc(message, wParam, lParam) : Default();
    });
    if (message == WM_NCDESTROY) {
        // The handler may have deleted the object, so it is looked up again.
        if (CWnd* const survivor = FromHandle(window)) survivor->window_ = nullptr;
        bindings.erase(window);
    }
    return result;
}

LRESULT CWnd::Default() {
    ActiveMessage* const active = ActiveMessage::innermost;
    if (!active) return 0;
    const MSG& message = active->message;
    active->defaultResult = CallWindowProcA(active->binding.original, message.hwnd, message.message,
                                            message.wParam, message.lParam);
    return active->defaultResult;
}

LRESULT CWnd::DefaultResult() {
    return ActiveMessage::innermost ? ActiveMessage::innermost->defaultResult : 0;
}
