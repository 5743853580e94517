/*
 * Runs the path functions on plain strings, then on a real file in a scratch folder made current.
 * Most cases pass relative names, so they depend on the fixture having changed the process's
 * current folder. Monikers are built from such names, and their paths are used again to open,
 * create, find or compare files. Failures are checked through the returned status or FsGetError.
 */
#include "engine/twfs/moniker.h"

#include <gtest/gtest.h>

#include "engine/twfs/fid.h"
#include "engine/twfs/fs_error.h"
#include "support/temp_dir.h"

namespace {

// Runs in a scratch folder that holds "Jobs.t14".
class Moniker : public testing::Test {
protected:
    void SetUp() override {
        WriteWholeFile(folder.File("Jobs.t14"), AsBytes("content"));
        ASSERT_TRUE(OsSetCurrentFolder(folder.Path()));
    }
    void TearDown() override { OsSetCurrentFolder(previousFolder); }

    // Read before SetUp changes the current folder; TearDown returns there before `folder` is
    // destroyed.
    const std::string previousFolder = *OsCurrentFolder();
    TempDir folder;
};

TEST(PathParts, AreDriveDirectoryBaseNameAndExtension) {
    // A bar parts the four pieces. Only the last dot of the file name starts an extension: "c.d.e"
    // gives "c.d" and ".e", while the dot in "a.b/" stays in the directory.
    for (const auto& [path, expected] : {std::pair{"C:\\a.b\\c.d.e", "C:|\\a.b\\|c.d|.e"},
                                         {"a.b/c", "|a.b/|c|"},
                                         {"C:x", "C:||x|"},
                                         {".rc", "|||.rc"},
                                         {"", "|||"}}) {
        std::string parts = FmSelectParts(path, kFmDrive);
        for (const unsigned part : {kFmDirectory, kFmBaseName, kFmExtension})
            parts += '|' + FmSelectParts(path, part);
        EXPECT_EQ(parts, expected);
    }
    EXPECT_EQ(FmPathParts("C:x"), kFmDrive | kFmBaseName);
}

TEST_F(Moniker, ItsUpperCasePathOpensTheRealFile) {
    // The fixture makes no "sub"; the ".." cancels it.
    const FileMoniker moniker = *FmFromDir("sub\\..\\Jobs.t14", kFmCurrentFolder);
    EXPECT_EQ(FmGetPath(moniker, kFmBaseName | kFmExtension), "JOBS.T14");
    // One more than the four characters of ".T14".
    EXPECT_EQ(FmPathLength(moniker, kFmExtension), 5);

    const FileMoniker again = *FmFromPath(FmGetPath(moniker));
    EXPECT_TRUE(FmSameFile(moniker, again));
    EXPECT_EQ(FidSize(FidOpen(again, OsAccess::kRead, OsSharing::kDenyWrite)), 7);
    // New.txt lands beside Jobs.t14, because the folder comes from `again`.
    EXPECT_TRUE(FidCreate(*FmFromRelative(again, "New.txt")));
    EXPECT_EQ(ListFolder(folder.Path()), (std::vector<std::string>{"Jobs.t14", "New.txt"}));
}

TEST_F(Moniker, FindsATitleWithOrWithoutItsExtension) {
    for (const std::string& name :
         {std::string("JOBS"), std::string("jobs.T14"), folder.File("Jobs")}) {
        const std::optional<FileMoniker> found = FsFindTitle(name);
        EXPECT_TRUE(found && FmSameFile(*found, *FmFromPath("Jobs.t14"))) << name;
    }
    EXPECT_FALSE(FsFindTitle("Missing"));
    EXPECT_EQ(FsGetError(), kFsNotFound);
    EXPECT_FALSE(FmSearch("Jobs.t14", kFmModuleFolder | kFmWindowsFolder));
    // Unlike FmSearch, this call refuses a search as its folder.
    EXPECT_FALSE(FmFromDir("Jobs.t14", kFmSystemSearch));
    EXPECT_EQ(FsGetError(), kFsBadArgument);
}

TEST_F(Moniker, NamesAreComparedByThePartsThatBothHave) {
    // "jobs" has neither folder nor extension, so just the base names are compared, ignoring case.
    EXPECT_TRUE(FmSameParts("jobs", folder.File("Jobs.t14")));
    EXPECT_FALSE(FmSameParts("jobs.txt", "jobs.t14"));
    EXPECT_FALSE(FmSameParts("jobs", "other"));
}

TEST_F(Moniker, ATemporaryNameIsFreeAndBeginsWithItsPrefix) {
    const FileMoniker temp = *FmFromTemp("|Doc");
    EXPECT_TRUE(FmGetPath(temp, kFmBaseName).starts_with("DOC")) << temp.Path();
    EXPECT_FALSE(FmExists(temp));
}

TEST_F(Moniker, LoadingALibrarySaysWhyItFailedAndKeepsTheCurrentFolder) {
    OsSetCurrentFolder(previousFolder);
    Status code = kOk;
    EXPECT_FALSE(FmLoadLibrary("missing.dll", &code));
    EXPECT_EQ(code, kFsNotFound);
    // The file exists but holds plain text, so the status differs from that of a missing one.
    EXPECT_FALSE(FmLoadLibrary(folder.File("Jobs.t14"), &code));
    EXPECT_EQ(code, kFsBadVersion);
    EXPECT_EQ(OsCurrentFolder(), previousFolder);
}

}  // namespace
