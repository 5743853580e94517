// Names in the system's ANSI code page, in which a character may take two bytes, the second of
// which may be that of a backslash. CTest runs this under code page 1252 and again under 932, and
// says which in ANSI_CODE_PAGE.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/common/folder_name.h"

namespace {

// The code page that CTest runs this under, once it has checked that the system uses it.
UINT ExpectedCodePage() {
    const char* const expected = std::getenv("ANSI_CODE_PAGE");
    const UINT codePage = expected ? std::atoi(expected) : 1252;
    EXPECT_TRUE(codePage == 1252 || codePage == 932) << codePage;
    EXPECT_EQ(GetACP(), codePage);
    return codePage;
}

}  // namespace

TEST(FolderName, IsReadByCharacterInTheAnsiCodePage) {
    const UINT codePage = ExpectedCodePage();
    ASSERT_FALSE(HasFailure());

    struct Case {
        const char* name;
        bool staysIn1252;
        bool staysIn932;
    };
    const Case cases[] = {
        {"\x95\x5c", false, true},  // a bullet and a backslash; one character in 932
        {"\x83\x5c", false, true},
        {"\x90\x45\x94\x5c", false, true},  // two characters in 932, the second ending in 0x5C
        {"\x83\x5c.dbf", true, true},
        {"sub\\\x95\x5c", false, true},
        {"\x95\x5c..\\T", false, true},  // 932 has no step of two dots here
        {"\x95\x5c\\..\\..\\T", false, false},
        {"\x83\x7c", false, true},  // 0x7C: a bar in 1252
        {"COM\xb9", false, true},   // COM with a superscript 1 in 1252, a kana in 932
        {"lpt\xb3.T14", false, true},
        {"COM\x82\x50", true, true},  // a full-width digit 1 in 932: no device
        {"..\\T", false, false},
        {"sub\\T", true, true},
        // Half a character at the end in 932, which the file calls drop: the device, the folder
        // itself or its parent. In 1252, 0x81 is a character of its own.
        {"CON\x81", true, false},
        {"AUX\x81", true, false},
        {"NUL\x81", true, false},
        {"COM1\x81", true, false},
        {"CONIN$\x81", true, false},
        {"..\x81", true, false},
        {"\x81", true, false},
        {"sub\\..\x81", true, false},
        {"T.t14\x81", true, false},
        // A lead byte before a byte that cannot follow it, and a lead byte of no character.
        {"T\x81.dbf", true, false},
        {"T\x81\x7f", true, false},
        {"T\x85\x40", true, false},
        // Whole characters of 932 still pass.
        {"\x95\x5c.t14", true, true},  // "table.t14" in 932
        {"x\x95\x5cy.t14", true, true},
        {"\x81\x45", true, true},  // a middle dot
    };
    for (const Case& entry : cases)
        EXPECT_EQ(StaysInFolder(entry.name), codePage == 932 ? entry.staysIn932 : entry.staysIn1252)
            << testing::PrintToString(std::string(entry.name));
}

TEST(FolderName, EndsAndStepsAreFoundByCharacterInTheAnsiCodePage) {
    const UINT codePage = ExpectedCodePage();
    ASSERT_FALSE(HasFailure());
    struct Case {
        const char* path;
        bool endsWithBackslashIn1252;
        bool endsWithBackslashIn932;
        size_t nameStartIn1252;
        size_t nameStartIn932;
    };
    const Case cases[] = {
        {"C:\\d\\", true, true, 5, 5},
        {"C:\\d\\\x90\x45\x94\x5c", true, false, 9, 5},
        {"C:\\d\\\x90\x45\x94\x5c__", false, false, 9, 5},
        {"\x95\x5c\\T", false, false, 3, 3},
        {"d/\x83\x5cT", false, false, 4, 2},
        {"C:T", false, false, 2, 2},
        {"T", false, false, 0, 0},
        {"", false, false, 0, 0},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(entry.path)));
        const bool in932 = codePage == 932;
        EXPECT_EQ(EndsWithBackslash(entry.path),
                  in932 ? entry.endsWithBackslashIn932 : entry.endsWithBackslashIn1252);
        EXPECT_EQ(FileNameStart(entry.path), in932 ? entry.nameStartIn932 : entry.nameStartIn1252);
    }
}
