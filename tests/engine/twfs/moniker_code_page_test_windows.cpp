// Folders and paths whose names hold characters of the system's ANSI code page, the second byte of
// which may be that of a backslash in code page 932. CTest runs this under code page 1252 and again
// under 932, and says which in ANSI_CODE_PAGE.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/twfs/moniker.h"
#include "engine/twfs/path_parts.h"
#include "support/temp_dir.h"

namespace {

UINT CodePage() {
    const char* const expected = std::getenv("ANSI_CODE_PAGE");
    return expected ? std::atoi(expected) : 1252;
}

// In 932 two characters, the second of which ends in 0x5C; "Cafe" in 1252.
std::string NameEndingInATrailByte() { return CodePage() == 932 ? "\x90\x45\x94\x5c" : "Caf\xe9"; }

TEST(MonikerNames, TheCurrentFolderGetsItsBackslashWhateverItEndsIn) {
    ASSERT_EQ(GetACP(), CodePage());
    const std::string previous = *OsCurrentFolder();
    const TempDir scratch;
    const std::string folder = scratch.File(NameEndingInATrailByte());
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    const std::optional<std::string> found = FmDirPath(kFmCurrentFolder);
    SetCurrentDirectoryA(previous.c_str());
    RemoveDirectoryA(folder.c_str());
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, folder + "\\");
}

TEST(MonikerNames, APathIsTakenApartByCharacter) {
    ASSERT_EQ(GetACP(), CodePage());
    const bool in932 = CodePage() == 932;
    struct Case {
        const char* path;
        const char* directoryIn1252;
        const char* directoryIn932;
    };
    const Case cases[] = {
        {"C:\\d\\\x95\x5c.t14", "\\d\\\x95\\", "\\d\\"},  // "table.t14" in 932
        {"C:\\d\\x\x95\x5cy.t14", "\\d\\x\x95\\", "\\d\\"},
        {"C:\\\x90\x45\x94\x5c\\T.t14", "\\\x90\x45\x94\\\\", "\\\x90\x45\x94\\\\"},
        {"C:d/\x83\x5cT", "d/\x83\\", "d/"},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(FmSelectParts(entry.path, kFmDirectory),
                  in932 ? entry.directoryIn932 : entry.directoryIn1252)
            << testing::PrintToString(std::string(entry.path));
    }
}

}  // namespace
