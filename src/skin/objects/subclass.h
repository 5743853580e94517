// Leads a window's messages to its skin object.
#pragma once

#include <windows.h>

// Puts the skin's procedure in front of the window's own, and returns the latter.
WNDPROC SubHookWindow(HWND window);

// The window is about to go. Its handle may come back on a new window, which is then hooked afresh.
void SubForgetWindow(HWND window);

// Takes it out again. When someone else has subclassed the window since, that would cut them off;
// the skin's procedure then stays in the chain and only passes messages on.
void SubUnhookWindow(HWND window);
