// A host of both libraries that can leave again, on a copy of the demo's sample data.
#pragma once

#include <string>
#include <vector>

#include "support/control_container.h"
#include "support/encyclopedia_library.h"
#include "support/phrase_control.h"
#include "support/phrase_folder.h"

// What outlasts the libraries: OLE, the data and the temporary folder.
class SampleSetting : winkit::Pinned {
public:
    // A table that no menu uses, for EncryptDatabase to work on.
    static constexpr char kSpareTable[] = "Spare";

    SampleSetting();
    ~SampleSetting();

    // Puts the data back as it was, and forgets state files and bookmarks.
    void Reset() const;

    const std::string& DataFolder() const { return data_.Path(); }
    // The files in the temporary folder that are no state files, and those added to the data.
    std::vector<std::string> StrayFiles() const;
    bool HasStateFile() const;

private:
    PhraseFolder data_;
    StateFolder temporary_;
    std::vector<std::string> dataFiles_;
};

// Both libraries, loaded for as long as this lives.
class LoadedLibraries : winkit::Pinned {
public:
    LoadedLibraries();
    // Fails the test when the control's library does not get ready to go.
    ~LoadedLibraries();

    ComPtr<IUnknown> NewControl() const { return CreatePhraseObject(CLSID_ZEMOLE, phrases); }

    const EncyclopediaLibrary encyclopedia;
    const HMODULE phrases;
};

// The names of those of the two libraries that are in the process.
std::vector<std::string> LibrariesInProcess();
