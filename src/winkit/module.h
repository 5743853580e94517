// The library or program that this code is linked into, with its resources and window classes.
// Every library carries its own copy of the kit, so none of this is shared between them.
#pragma once

#include <windows.h>

#include <string>

namespace winkit {

// The module that holds this code and its resources. Valid from the first instruction on.
HINSTANCE ModuleInstance();

// The full path of the module's file.
std::string ModulePath();

// A string of the module's string table; empty when there is none.
std::string LoadResourceString(UINT id);

// Registers a window class without a background brush for CWnd::CreateEx, unless it is registered
// already, and returns `name`.
const char* RegisterWindowClass(const char* name, UINT style, HCURSOR cursor = nullptr);

// Windows keeps a library's classes after it is unloaded, so CWinApp calls this at the end.
void UnregisterWindowClasses();

}  // namespace winkit
