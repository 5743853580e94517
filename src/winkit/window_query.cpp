#include "winkit/window_query.h"

namespace winkit {
namespace {

constexpr int kMaxClassName = 256;
constexpr UINT kPointsPerRect = 2;

}  // namespace

std::string WindowText(HWND window) {
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    const int length = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string WindowClassName(HWND window) {
    char name[kMaxClassName];
    return {name, static_cast<size_t>(GetClassNameA(window, name, kMaxClassName))};
}

DWORD WindowStyle(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

RECT ClientRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT RectInParent(HWND window) {
    RECT rect = WindowRect(window);
    MapWindowPoints(HWND_DESKTOP, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&rect),
                    kPointsPerRect);
    return rect;
}

}  // namespace winkit
