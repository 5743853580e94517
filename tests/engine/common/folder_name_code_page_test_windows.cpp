// Names in the system's ANSI code page, in which a character may take two bytes, the second of
// which may be that of a backslash. CTest runs this under code page 1252 and again under 932, and
// says which in ANSI_CODE_PAGE.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/common/folder_name.h"

TEST(FolderName, IsReadByCharacterInTheAnsiCodePage) {
    const char* const expected = std::getenv("ANSI_CODE_PAGE");
    const UINT codePage = expected ? std::atoi(expected) : 1252;
    ASSERT_TRUE(codePage == 1252 || codePage == 932) << codePage;
    ASSERT_EQ(GetACP(), codePage);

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
    };
    for (const Case& entry : cases)
        EXPECT_EQ(StaysInFolder(entry.name), codePage == 932 ? entry.staysIn932 : entry.staysIn1252)
            << testing::PrintToString(std::string(entry.name));
}
