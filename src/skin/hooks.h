// The two thread hooks by which the skin follows the mouse and meets new windows.
#pragma once

#include <windows.h>

// WH_MOUSE: keeps the hover object and the objects' mouse state, and hides the tool tip.
LRESULT CALLBACK SubMouseHookProc(int code, WPARAM wParam, LPARAM lParam);

// WH_CALLWNDPROC: skins new windows when bAutoSubclass is set.
LRESULT CALLBACK SubCallWndHookProc(int code, WPARAM wParam, LPARAM lParam);
