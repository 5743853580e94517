/*
 * Loads the library and looks up its exports, and throws with the name of whatever is missing, so
 * that a test never calls through a null pointer.
 */
#include "support/encyclopedia_library.h"

#include <stdexcept>

HMODULE EncyclopediaLibrary::Load() {
    const HMODULE module = LoadLibraryA(kFileName);
    if (!module) throw std::runtime_error(std::string("cannot load ") + kFileName);
    return module;
}

void* EncyclopediaLibrary::Address(const char* name) const {
    const FARPROC address = GetProcAddress(module_, name);
    if (!address) throw std::runtime_error(std::string("no export ") + name);
    return reinterpret_cast<void*>(address);
}

std::vector<DOTSearchResult> EncyclopediaLibrary::Fetch(int capacity) const {
    std::vector<DOTSearchResult> entries(capacity);
    // The library writes straight into the vector; entries that it leaves alone stay
    // value-initialised.
    DOTSearchResults results{capacity, entries.data()};
    FetchSearchResults(&results);
    return entries;
}
