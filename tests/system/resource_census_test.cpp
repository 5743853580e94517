// Leaks on purpose, to show that each measure of the endurance tests can fail.
#include "resource_census.h"

#include <gtest/gtest.h>

#include <functional>

#include "sample_host.h"

namespace {

using Names = std::vector<std::string>;

// Each row is tested both ways: its measure must stay level while nothing leaks, and rise after a
// single leak. Only the named measure is looked at, since a leak may raise others as well.
TEST(Census, SeesASingleLeakOfEveryKind) {
    const HostWindow host;
    // A child of the host is counted through its parent, a child of HWND_MESSAGE by the separate
    // search for message-only windows.
    const auto newWindow = [](HWND parent, DWORD style) {
        CreateWindowA("STATIC", "", style, 0, 0, 1, 1, parent, nullptr, nullptr, nullptr);
    };
    // The leaks are never undone, so they pile up from row to row and each row needs a baseline of
    // its own. The volatile pointer keeps the compiler from dropping a malloc whose result is
    // unused.
    const struct {
        const char* measure;
        std::function<void()> leak;
    } leaks[] = {
        {resource::kHeapBytes, [] { [[maybe_unused]] void* volatile block = malloc(1); }},
        {resource::kHeapBlocks, [] { GlobalAlloc(GMEM_MOVEABLE, 10); }},
        {resource::kHeapBlocks, [] { SysAllocString(L"text"); }},
        {resource::kRegions, [] { VirtualAlloc(nullptr, 1, MEM_RESERVE, PAGE_READWRITE); }},
        {resource::kKernelHandles, [] { fopen(PhraseLibraryPath().c_str(), "rb"); }},
        {resource::kKernelHandles,
         [key = HKEY{}]() mutable { RegOpenKeyA(HKEY_CURRENT_USER, "Software", &key); }},
        {resource::kThreadSlots, [] { TlsAlloc(); }},
        {resource::kGdiObjects, [] { CreateSolidBrush(RGB(1, 2, 3)); }},
        {resource::kGdiObjects, [] { CreateCompatibleDC(nullptr); }},
        {resource::kUserObjects, [] { CreatePopupMenu(); }},
        {resource::kUserObjects, [] { CopyIcon(LoadCursorA(nullptr, IDC_ARROW)); }},
        {resource::kUserObjects,
         [] {
             // The hook stays installed while the later rows create their windows; returning 0
             // from a WH_CBT hook lets those creations proceed.
             SetWindowsHookExA(
                 WH_CBT, [](int, WPARAM, LPARAM) WINAPI -> LRESULT { return 0; }, nullptr,
                 GetCurrentThreadId());
         }},
        {resource::kWindows, [&] { newWindow(host.Handle(), WS_CHILD); }},
        {resource::kWindows, [&] { newWindow(HWND_MESSAGE, 0); }},
    };
    const Census first;  // The tables grow to make room for it.
    for (const auto& [measure, leak] : leaks) {
        const Census before;
        EXPECT_FALSE(Census().GrowthSince(before).contains(measure)) << measure;
        // A second baseline, so that anything the check above left behind is not mistaken for the
        // leak.
        const Census clean;
        leak();
        EXPECT_TRUE(Census().GrowthSince(clean).contains(measure)) << measure;
    }
}

TEST(Census, SeesLibrariesClassesAndFilesThatStay) {
    const SampleSetting setting;
    const HMODULE library = LoadLibraryA(EncyclopediaLibrary::kFileName);
    EXPECT_EQ(LibrariesInProcess(), Names{EncyclopediaLibrary::kFileName});

    // This class is found because it was registered under the library's handle, although its
    // procedure stays in memory.
    const WNDCLASSA local{
        .lpfnWndProc = DefWindowProcA, .hInstance = library, .lpszClassName = "Local"};
    // A global class is recognised only by a procedure in unmapped memory, so it needs an address
    // inside the library. Any export would do: no window of the class is created, so it is never
    // called.
    const WNDCLASSA global{.style = CS_GLOBALCLASS,
                           .lpfnWndProc = reinterpret_cast<WNDPROC>(
                               reinterpret_cast<void*>(GetProcAddress(library, "DOTCleanup"))),
                           .hInstance = library,
                           .lpszClassName = "Global"};
    RegisterClassA(&local);
    RegisterClassA(&global);
    // From here on `library` is only a number, but the classes are still registered under it.
    FreeLibrary(library);
    EXPECT_EQ(StrandedClasses(library), (Names{"Global", "Local"}));
    // Classes left registered would turn up in later tests of the same process.
    for (const char* name : {"Global", "Local"}) UnregisterClassA(name, library);

    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    WriteWholeFile(folder + std::string("temporary"), {});
    WriteWholeFile(setting.DataFolder() + "draft", {});
    // Files of the temporary folder are listed before those of the data folder. "draft" has no
    // extension, so it cannot pass for a prepared table.
    EXPECT_EQ(setting.StrayFiles(), (Names{"temporary", "draft"}));
}

}  // namespace
