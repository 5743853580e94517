/*
 * Tests which names count as staying inside a folder.
 */
#include "engine/common/folder_name.h"

#include <gtest/gtest.h>

#include "support/names_outside.h"

TEST(FolderName, KnowsWhichNamesLeaveTheFolder) {
    // "CONSOLE", "COM0", "LPT10", "nul_" and "a.con" merely resemble device names.
    for (const char* name : {"Phrases", "v1.2", "sub\\Phrases", "..x", "sub/x", "CONSOLE", "COM0",
                             "LPT10", "nul_", "a.con", "x y"})
        EXPECT_TRUE(StaysInFolder(name)) << name;
    // A space before the extension or after the dots does not disguise a device or a step upwards.
    for (const char* name : {"..\\T", "a/../../T", "a\\.. \\T", "\\T", "C:T", "T:stream", "T*",
                             "con .txt", "sub\\PRN.x.y", "COM3"})
        EXPECT_FALSE(StaysInFolder(name)) << name;
    for (const std::string& name : NamesOutside("C:\\data\\phrases\\", "Phrases"))
        EXPECT_FALSE(StaysInFolder(name)) << name;
}
