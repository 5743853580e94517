// Questions about, and small changes to, the windows that the skin is put on.
#pragma once

#include <windows.h>

#include <vector>

#include "winkit/geometry.h"
#include "winkit/window_query.h"

inline constexpr ATOM kDialogClassAtom = 32770;

ATOM ClassAtomOf(HWND window);
inline bool IsDialogWindow(HWND window) { return ClassAtomOf(window) == kDialogClassAtom; }
// Without regard to case.
bool HasClass(HWND window, const char* className);

// Clears the bits of `remove`, then sets those of `add`.
void ChangeStyle(HWND window, DWORD remove, DWORD add);

// The parent of a child window; null for any other, also one that has an owner.
HWND ContainerOf(HWND window);
// The direct children, topmost first.
std::vector<HWND> ChildrenOf(HWND window);

// Converts between the client coordinates of two windows; null stands for the screen.
POINT MapPoint(POINT point, HWND from, HWND to);
RECT MapRect(const RECT& rect, HWND from, HWND to);

// None of these activates the window or changes the z-order.
void SetWindowRect(HWND window, const RECT& rect);
void SetWindowSize(HWND window, SIZE size);
void SetClientSize(HWND window, SIZE size);

// Whether the foreground window is the one of this window's family that was last active.
bool SubIsForegroundOwner(HWND window);
