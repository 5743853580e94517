#include "skin/objects/subclass.h"

#include <unordered_map>

#include "skin/objects/registry.h"
#include "winkit/guard.h"

namespace {

struct Hooked {
    WNDPROC ownProc = nullptr;
    // The window is on its way out. Where the skin's procedure is no longer in its chain, nothing
    // else will remove this entry.
    bool leaving = false;
};

// Every window that has had SubWindowProc in its chain, with the procedure behind it.
std::unordered_map<HWND, Hooked> ownProcs;

LRESULT CALLBACK SubWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = ownProcs.find(window);
    if (found == ownProcs.end()) return 0;
    const WNDPROC ownProc = found->second.ownProc;
    const SubWndPtr object = SubObjects().Find(window);

    const LRESULT result = winkit::Guarded(LRESULT{0}, [&] {
        return object ? object->WindowProc(message, wParam, lParam)
                      : CallWindowProc(ownProc, window, message, wParam, lParam);
    });
    if (message == WM_NCDESTROY) {
        // An object is still there when it was attached after WM_DESTROY, or never saw one.
        SubObjects().Remove(window);
        ownProcs.erase(window);
    }
    return result;
}

LONG_PTR AsLong(WNDPROC procedure) { return reinterpret_cast<LONG_PTR>(procedure); }

}  // namespace

WNDPROC SubHookWindow(HWND window) {
    Hooked& hooked = ownProcs[window];
    if (!hooked.ownProc || hooked.leaving) {
        hooked = {reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(window, GWLP_WNDPROC, AsLong(SubWindowProc)))};
    }
    return hooked.ownProc;
}

void SubForgetWindow(HWND window) {
    if (const auto found = ownProcs.find(window); found != ownProcs.end())
        found->second.leaving = true;
}

void SubUnhookWindow(HWND window) {
    const auto found = ownProcs.find(window);
    if (found == ownProcs.end()) return;
    if (GetWindowLongPtr(window, GWLP_WNDPROC) != AsLong(SubWindowProc)) return;
    SetWindowLongPtr(window, GWLP_WNDPROC, AsLong(found->second.ownProc));
    ownProcs.erase(found);
}
