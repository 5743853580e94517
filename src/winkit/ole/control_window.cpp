#include "winkit/ole/control_window.h"

#include <olectl.h>

#include "winkit/gdi.h"
#include "winkit/geometry.h"
#include "winkit/module.h"

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

RECT AtOrigin(const RECT& rect) { return winkit::Shifted(rect, -rect.left, -rect.top); }

}  // namespace

bool ControlWindow::Create(const char* className, HWND parent, const RECT& position,
                           bool parentReflects) {
    bool created = false;
    if (parentReflects) {
        created = CreateEx(0, className, caption_.c_str(), kChildStyle, position, parent);
    } else {
        const char* reflectorClass = winkit::RegisterWindowClass("WinkitReflector", 0);
        created = reflector_.CreateEx(0, reflectorClass, "", kChildStyle, position, parent) &&
                  CreateEx(0, className, caption_.c_str(), kChildStyle, AtOrigin(position),
                           reflector_.Handle());
    }
    if (created)
        GiveLook();
    else
        DestroyWindow();
    return created;
}

void ControlWindow::GiveLook() const {
    if (font_) Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()));
}

void ControlWindow::KeepLook(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) caption_ = lParam ? reinterpret_cast<const char*>(lParam) : "";
    if (message != WM_SETFONT) return;
    const auto given = reinterpret_cast<HFONT>(wParam);
    if (given == font_.Handle()) return;  // Our own copy, given to a new window.
    LOGFONTA description{};
    font_ = given && GetObjectA(given, sizeof description, &description) ? winkit::Font(description)
                                                                         : winkit::Font();
}

void ControlWindow::DestroyWindow() {
    reflector_.DestroyWindow();
    CWnd::DestroyWindow();
}

const CWnd& ControlWindow::Outer() const {
    if (reflector_.Exists()) return reflector_;
    return *this;
}

void ControlWindow::Place(const RECT& position, const RECT& visible) const {
    if (!Exists()) return;
    RECT shown{};
    IntersectRect(&shown, &position, &visible);
    winkit::Region clip;
    if (!EqualRect(&shown, &position))
        clip = winkit::Region(winkit::Shifted(shown, -position.left, -position.top));
    SetWindowRgn(Outer().Handle(), clip.Release(), TRUE);
    Outer().Move(position);
}

LRESULT ControlWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    KeepLook(message, wParam, lParam);
    const std::optional<LRESULT> result = listener_.OnWindowMessage(message, wParam, lParam);
    return result ? *result : Default();
}

LRESULT ControlWindow::Reflector::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: return control_.Send(OCM_COMMAND, wParam, lParam);
        case WM_SIZE: control_.Move(ClientRect()); return 0;
        case WM_SETFOCUS: control_.Focus(); return 0;
        case WM_ENABLE: control_.Enable(wParam != 0); return 0;
        // The container takes this window for the control.
        case WM_SETTEXT:
        case WM_SETFONT:
        case WM_GETDLGCODE:
        case WM_DISPLAYCHANGE:
        case WM_SETTINGCHANGE:
        case WM_PALETTECHANGED:
        case WM_QUERYNEWPALETTE: return control_.Send(message, wParam, lParam);
        default: return Default();
    }
}
