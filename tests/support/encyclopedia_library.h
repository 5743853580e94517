// Vocapane32.DLL as a host uses it: loaded by name from beside the program, and called through its
// exports alone.
#pragma once

#include <string>
#include <vector>

#include "support/window_driver.h"
#include "vocapane.h"

// While it is loaded, the test's message pumps pass every message through its filter.
class EncyclopediaLibrary : winkit::Pinned {
    const HMODULE module_ = Load();

public:
    static constexpr char kFileName[] = "Vocapane32.DLL";

    ~EncyclopediaLibrary() { FreeLibrary(module_); }

    HMODULE Module() const { return module_; }

    // Fetches into as many fresh entries.
    std::vector<DOTSearchResult> Fetch(int capacity) const;

    decltype(DOTInitialize)* const Initialize = Export<decltype(DOTInitialize)>("DOTInitialize");
    decltype(DOTDialogModeless)* const DialogModeless = Export<int()>("DOTDialogModeless");
    decltype(DOTFreeSearch)* const FreeSearch = Export<decltype(DOTFreeSearch)>("DOTFreeSearch");
    decltype(DOTFetchSearchResults)* const FetchSearchResults =
        Export<void(DOTSearchResults*)>("DOTFetchSearchResults");
    decltype(DOTCleanup)* const Cleanup = Export<void()>("DOTCleanup");
    decltype(FilterDOTDllMsg)* const Filter = Export<BOOL(MSG*)>("FilterDOTDllMsg");
    decltype(ProcessDOTDllIdle)* const Idle = Export<void()>("ProcessDOTDllIdle");

private:
    // Both throw when what they look for is missing.
    static HMODULE Load();
    void* Address(const char* name) const;

    template <typename Function>
    Function* Export(const char* name) const {
        return reinterpret_cast<Function*>(Address(name));
    }

    const MessageFilter filter_{[this](MSG& message) { return Filter(&message) != 0; }};
};
