// Skins windows and gives them back. The module owns the objects: a pointer is good until its
// window is detached or destroyed. Nothing is attached while the module is stopped.
#pragma once

#include <windows.h>

class CSubWnd;
class CSubPaint;
class CSubBtn;
class CSubDlg;
class CSubStatic;
class CSubRect;

// What becomes of a window's enabled state when its old skin object is taken off.
enum class SubEnableMode { kEnable = 0, kDisable = 1, kKeep = 2 };

// Skins a dialog and its statics, buttons and edit boxes; with `ownerDrawnLists` also its list
// and combo boxes that have strings and owner-drawn items of one height.
void SubSkinDialogControls(HWND dialog, int reserved, bool ownerDrawnLists);

// Replaces the window's skin object by the one for its class. Null when the window gets none, as
// owner-drawn buttons and statics do.
CSubWnd* SubAttachWindow(HWND window, SubEnableMode mode = SubEnableMode::kKeep);

// The same with an object of one kind, whatever the window's class.
CSubBtn* SubAttachButton(HWND window, SubEnableMode mode = SubEnableMode::kKeep);
CSubStatic* SubAttachStatic(HWND window, SubEnableMode mode = SubEnableMode::kKeep);
CSubRect* SubAttachRect(HWND window, SubEnableMode mode = SubEnableMode::kKeep);

// Attaches the object that suits a window class, given by its atom and its name.
CSubWnd* SubCreateForClass(HWND window, ATOM classAtom, const char* className);

// Takes the window's skin object off, if it has one.
void SubDetachWindow(HWND window, SubEnableMode mode = SubEnableMode::kKeep);

// The window's skin object if it is of that kind, else null.
CSubWnd* SubFromHandle(HWND window);
CSubPaint* SubPaintFromHandle(HWND window);
CSubBtn* SubBtnFromHandle(HWND window);
CSubDlg* SubDlgFromHandle(HWND window);
