/*
 * SampleSetting copies the sample data into a folder of its own, returns it to its starting state
 * on Reset, and reports which files have appeared since. LoadedLibraries comes and goes within the
 * life of a setting, and waits before it unloads until the control's library agrees.
 * LibrariesInProcess then tells whether either library is still there.
 */
#include "sample_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "winkit/module.h"

namespace {

constexpr char kBookmarkKey[] = "Software\\Pelmor\\Pelmor Folio\\6.0\\DOT";

std::string SampleFolder() {
    const std::string program = winkit::ModulePath();
    return program.substr(0, program.rfind('\\')) + "\\sample\\";
}

// "_~A12.ZEM" is a state file; "_~a12.zem" is not, as the comparison minds case.
bool IsStateFile(const std::string& name) {
    return name.starts_with("_~A") && name.ends_with(".ZEM");
}

// The control makes these at first use, from the plain tables whose names end in "__".
bool IsPreparedTable(std::string path) {
    // "Menu.abc" counts as prepared if "Menu__.abc" exists. The plain table itself does not, since
    // that would take a "Menu____.abc". The path is passed by value because the insertion changes
    // it.
    const size_t extension = path.rfind('.');
    return extension != std::string::npos &&
           GetFileAttributesA(path.insert(extension, "__").c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

SampleSetting::SampleSetting() {
    OleInitialize(nullptr);
    // These stay, so that what is measured is our libraries' coming and going alone.
    for (const char* library : {"comctl32", "winmm"}) LoadLibraryA(library);
    for (const std::string& name : ListFolder(SampleFolder()))
        WriteWholeFile(DataFolder() + name, ReadWholeFile(SampleFolder() + name));
    // Reset comes before the listing, so that the list includes the spare table but no prepared
    // ones.
    Reset();
    dataFiles_ = ListFolder(DataFolder());
}

SampleSetting::~SampleSetting() { OleUninitialize(); }

void SampleSetting::Reset() const {
    for (const std::string& name : ListFolder(DataFolder())) {
        // Without its prepared table the control has to start from the plain one again.
        if (IsPreparedTable(DataFolder() + name)) DeleteFileA((DataFolder() + name).c_str());
    }
    data_.WritePlainTable(kSpareTable, {"One phrase", "Another phrase", "A third phrase"});
    for (const std::string& name : temporary_.Files())
        DeleteFileA((temporary_.Path() + name).c_str());
    // This fails when no bookmark was stored, which is just as good.
    RegDeleteKeyA(HKEY_CURRENT_USER, kBookmarkKey);
}

std::vector<std::string> SampleSetting::StrayFiles() const {
    std::vector<std::string> stray = temporary_.Files();
    std::erase_if(stray, IsStateFile);
    for (const std::string& name : ListFolder(DataFolder())) {
        if (!std::ranges::count(dataFiles_, name) && !IsPreparedTable(DataFolder() + name))
            stray.push_back(name);
    }
    return stray;
}

bool SampleSetting::HasStateFile() const {
    return std::ranges::any_of(temporary_.Files(), IsStateFile);
}

// `encyclopedia` is declared first and so is loaded first. If this throws, it is destroyed again,
// though the destructor below does not run.
LoadedLibraries::LoadedLibraries() : phrases(LoadLibraryA(PhraseLibraryPath().c_str())) {
    if (!phrases) throw std::runtime_error("cannot load " + PhraseLibraryPath());
}

// The wait handles messages, since the last release may depend on them. If it fails, the test is
// marked as failed and the library is freed all the same.
LoadedLibraries::~LoadedLibraries() {
    // A control that was released from inside one of its own handlers ends in the message loop.
    EXPECT_TRUE(
        PumpUntil([this] { return CallPhraseLibrary("DllCanUnloadNow", phrases) == S_OK; }));
    FreeLibrary(phrases);
}

std::vector<std::string> LibrariesInProcess() {
    std::vector<std::string> names;
    for (const char* name : {EncyclopediaLibrary::kFileName, "ZEMOLE.OCX"}) {
        // GetModuleHandleA adds no reference, so asking does not keep a library loaded.
        if (GetModuleHandleA(name)) names.push_back(name);
    }
    return names;
}
