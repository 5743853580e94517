/*
 * Opens a title whose file is read-only and compares the time it reports with the one Windows
 * recorded.
 */
#include "viewer/tidewell/viewer_title.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "titlebuilder/title_builder.h"

namespace {

TEST(ViewerTitle, OpensAWriteProtectedFileAndTellsItsTime) {
    const TempDir folder;
    const std::string path = folder.File("JOBS.T14");
    titlebuilder::TitleBuilder().Write(path);
    WIN32_FILE_ATTRIBUTE_DATA file{};
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file));

    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    const TitlePtr title(ViewerTitleOpenPlain(path));
    // Windows won't delete a read-only file, so the attribute is lifted before the temporary
    // folder goes.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);

    FILETIME time{};
    ASSERT_TRUE(ViewerTitleGetFileTime(title.get(), time));
    EXPECT_EQ(CompareFileTime(&time, &file.ftLastWriteTime), 0);
}

}  // namespace
