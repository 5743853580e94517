/*
 * Watches the thread's mouse messages and sent messages through two hooks, and passes what it sees
 * to the skin objects in the registry. Mouse events hide the tip, then go to the object under the
 * pointer, whose button state and timers are updated on the way. Sent messages let it attach
 * objects to new windows and take them off dying ones. Both hooks hand each call on to the next
 * hook, so nothing is held back here.
 */
#include "skin/hooks.h"

#include "skin/core/defaults.h"
#include "skin/core/environment.h"
#include "skin/core/window_util.h"
#include "skin/objects/attach.h"
#include "skin/objects/registry.h"
#include "skin/objects/subclass.h"
#include "skin/tip/popup_window.h"
#include "winkit/guard.h"

namespace {

// In screen coordinates, as the hook reports them.
POINT lastMousePoint{};

// Statics and disabled controls get no mouse messages: those go to their parent.
SubWndPtr ObjectUnder(const MOUSEHOOKSTRUCT& mouse) {
    // The search wants client coordinates. It gives the window itself where no child lies under
    // the point, and null for a point outside the window.
    return SubObjects().Find(ChildWindowFromPointEx(
        mouse.hwnd, MapPoint(mouse.pt, nullptr, mouse.hwnd), CWP_SKIPINVISIBLE));
}

void OnMouseMove(const MOUSEHOOKSTRUCT& mouse) {
    // Windows can send a move although the pointer stands still, for instance when a window
    // appears under it. Without this test, such a move would hide the tip.
    if (mouse.pt.x == lastMousePoint.x && mouse.pt.y == lastMousePoint.y) return;
    lastMousePoint = mouse.pt;
    SubSharedTip().Hide();
    if (SubHasOption(kSubNoHover)) return;

    // When the window does not pass the foreground test, the object is null, and the call to
    // SetHoverObject below clears the hover state.
    const SubWndPtr object = SubIsForegroundOwner(mouse.hwnd) ? ObjectUnder(mouse) : nullptr;
    if (object) object->OnMouseMove(MapPoint(mouse.pt, nullptr, object->GetSafeHwnd()));
    SubObjects().SetHoverObject(object);
    if (object) object->RestartTimersAfterMove(GetTickCount());
}

void NoteButton(CSubWnd& object, WPARAM message) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
        object.SetLeftButtonDown(message == WM_LBUTTONDOWN);
    } else {
        // Only the four button messages of OnMouseButton arrive here, so anything that is not a
        // left button message is WM_RBUTTONDOWN or WM_RBUTTONUP.
        object.SetRightButtonDown(message == WM_RBUTTONDOWN);
    }
}

void OnMouseButton(WPARAM message, const MOUSEHOOKSTRUCT& mouse) {
    const SubWndPtr object = ObjectUnder(mouse);
    SubSharedTip().Hide();
    if (!object) {
        // A button that has captured the mouse must also learn of a release beside it.
        if (const SubWndPtr holder = SubObjects().Find(mouse.hwnd)) NoteButton(*holder, message);
        return;
    }
    object->RestartTimersAfterMove(GetTickCount());
    // The state is noted before the handler runs, so a handler that asks for it finds the new one.
    NoteButton(*object, message);
    switch (message) {
        case WM_LBUTTONDOWN: object->OnLButtonDown(); break;
        case WM_LBUTTONUP: object->OnLButtonUp(); break;
        case WM_RBUTTONDOWN: object->OnRButtonDown(); break;
        case WM_RBUTTONUP: object->OnRButtonUp(); break;
    }
}

void OnMouse(WPARAM message, const MOUSEHOOKSTRUCT& mouse) {
    switch (message) {
        case WM_MOUSEMOVE: OnMouseMove(mouse); break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: OnMouseButton(message, mouse); break;
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: SubSharedTip().Hide(); break;
    }
}

void OnCreate(HWND window) {
    if (!SubGetWndProps().bAutoSubclass) return;
    // The tip is a window of this thread too, so its own creation passes through this hook.
    const bool isTip = window == SubSharedTip().Handle();
    if (!isTip && !SubFromHandle(window)) SubAttachWindow(window);
}

// Another subclasser may have cut the skin's procedure out of the window's way, so its end is
// seen here. A later window may get the same handle, and must not be taken for this one.
void OnSentMessage(const CWPSTRUCT& sent) {
    switch (sent.message) {
        case WM_CREATE: OnCreate(sent.hwnd); break;
        case WM_DESTROY:
            // Detaching happens while the window still exists. The test leaves unskinned windows
            // alone, since SubDetachWindow also deals with the enabled state.
            if (SubFromHandle(sent.hwnd)) SubDetachWindow(sent.hwnd);
            break;
        case WM_NCDESTROY:
            // The window is nearly gone, so an object still registered is dropped without its
            // OnDetach.
            SubObjects().Remove(sent.hwnd);
            SubForgetWindow(sent.hwnd);
            break;
    }
}

}  // namespace

LRESULT CALLBACK SubMouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
    // The hook rules demand that a negative code is passed on without being handled.
    if (code >= 0) {
        winkit::Guarded([=] { OnMouse(wParam, *reinterpret_cast<MOUSEHOOKSTRUCT*>(lParam)); });
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK SubCallWndHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0) winkit::Guarded([=] { OnSentMessage(*reinterpret_cast<CWPSTRUCT*>(lParam)); });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
