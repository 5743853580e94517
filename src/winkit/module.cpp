#include "winkit/module.h"

#include <vector>

// The linker's name for the first byte of the module, which is also its handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace winkit {
namespace {

constexpr int kMaxResourceString = 512;

std::vector<ATOM> registeredClasses;

}  // namespace

HINSTANCE ModuleInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::string ModulePath() {
    char path[MAX_PATH];
    return {path, GetModuleFileNameA(ModuleInstance(), path, MAX_PATH)};
}

std::string LoadResourceString(UINT id) {
    char text[kMaxResourceString];
    const int length = LoadStringA(ModuleInstance(), id, text, kMaxResourceString);
    return {text, static_cast<size_t>(length)};
}

const char* RegisterWindowClass(const char* name, UINT style, HCURSOR cursor) {
    WNDCLASSA description{};
    if (GetClassInfoA(ModuleInstance(), name, &description)) return name;

    description.style = style;
    description.lpfnWndProc = DefWindowProcA;
    description.hInstance = ModuleInstance();
    description.hCursor = cursor;
    description.lpszClassName = name;
    if (const ATOM atom = RegisterClassA(&description)) registeredClasses.push_back(atom);
    return name;
}

void UnregisterWindowClasses() {
    for (const ATOM atom : registeredClasses) UnregisterClassA(MAKEINTATOM(atom), ModuleInstance());
    registeredClasses.clear();
}

}  // namespace winkit
