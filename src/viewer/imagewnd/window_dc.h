// The device context of a window's client area, for the length of a scope.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

struct WindowDcReleaser {
    void operator()(HDC dc) const { ReleaseDC(window, dc); }
    HWND window;
};
using WindowDcPtr = std::unique_ptr<std::remove_pointer_t<HDC>, WindowDcReleaser>;

// A null window stands for the screen.
inline WindowDcPtr BorrowWindowDc(HWND window) { return {GetDC(window), {window}}; }
