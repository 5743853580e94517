// Questions about any window, ours or not, answered as values.
#pragma once

#include <windows.h>

#include <string>

namespace winkit {

std::string WindowText(HWND window);
std::string WindowClassName(HWND window);
DWORD WindowStyle(HWND window);

RECT ClientRect(HWND window);
// The window's outer rectangle in screen coordinates.
RECT WindowRect(HWND window);
// The window's outer rectangle in its parent's client coordinates.
RECT RectInParent(HWND window);

}  // namespace winkit
