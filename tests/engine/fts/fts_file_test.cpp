/*
 * Exercises files that live inside a store or stand alone, and the byte helpers beneath them.
 * Create writes through a path and closes everything again, while Open keeps the store it went
 * through in the fixture, so later calls can name a file inside it without the path. Read turns
 * the outcome into text, either the content or the error code. Some tests therefore depend on
 * whether the store is still held from an earlier call.
 */
#include "engine/fts/common/fts_file.h"

#include <gtest/gtest.h>

#include "engine/fts/common/fts_bytes.h"
#include "engine/os/write_fault.h"
#include "support/temp_dir.h"

namespace {

class FtsFiles : public testing::Test {
protected:
    // The part after the exclamation mark names the file in the store, and "|DEFAULT" serves when
    // the path has none. A failed ASSERT leaves just this helper, not the test that called it.
    void Create(const std::string& name, FtsFileKind kind, std::string_view content) {
        FtsFilePtr file = FtsFileCreate(nullptr, name, "|DEFAULT", kind, &error);
        ASSERT_EQ(FtsFileWrite(file.get(), AsBytes(content)), kOk);
        ASSERT_EQ(FtsFileClose(std::move(file)), kOk);
    }

    FtsFilePtr Open(const std::string& name, FtsFileKind kind, bool write = false) {
        return FtsFileOpen(&store, name, "|DEFAULT", kind, write, &error);
    }

    // Reads at most 20 bytes, which is enough for the contents used here. A negative count means
    // failure, with the reason in the error record.
    std::string Read(const FtsFilePtr& file, int32_t offset = 0) {
        Bytes buffer(20);
        const int32_t read = FtsFileReadAt(file.get(), buffer, offset, &error);
        return read < 0 ? "error " + std::to_string(error.code)
                        : std::string(AsText(buffer).substr(0, read));
    }

    // The order matters: the path is built from the folder, and the store, declared last, is
    // closed before the folder goes.
    TempDir folder;
    const std::string path = folder.File("Index.t14");
    ErrorRecord error;
    FtsFilePtr store;
};

TEST_F(FtsFiles, ANameLeadsIntoAStoreThatIsHandedBack) {
    Create(path, FtsFileKind::kInternal, "default");
    Create(path + "!words", FtsFileKind::kInternal, "named");
    EXPECT_FALSE(Open(path + "!missing", FtsFileKind::kInternal));
    EXPECT_EQ(error.code, kFtsNotExist);
    EXPECT_FALSE(store);

    EXPECT_EQ(Read(Open(path, FtsFileKind::kInternal)), "default");
    // The store was handed back by the call before, so the bare name is looked up in it.
    EXPECT_EQ(Read(Open("words", FtsFileKind::kInternal), 1), "amed");
    EXPECT_EQ(error.code, kOk);
    EXPECT_EQ(Read(store), "error 2022");
}

TEST_F(FtsFiles, AStoreIsReadOnlyUnlessWriting) {
    Create(path, FtsFileKind::kInternal, "old");
    store = Open(path, FtsFileKind::kStore);
    EXPECT_FALSE(Open("", FtsFileKind::kInternal, /*write=*/true));
    EXPECT_EQ(error.code, kFtsReadOnly);

    // Letting go of the read-only store makes the next call open it again from the path, this time
    // for writing.
    store.reset();
    // Writing four bytes at offset 1 of "old" replaces two and extends the file, giving "other".
    EXPECT_EQ(FtsFileWriteAt(Open(path, FtsFileKind::kInternal, true).get(), AsBytes("ther"), 1),
              kOk);
    EXPECT_EQ(Read(Open("", FtsFileKind::kInternal)), "other");
}

TEST_F(FtsFiles, AFileThatIsNoStoreIsNotReplacedByOne) {
    Create(path, FtsFileKind::kPlain, "a letter to an employer");
    EXPECT_EQ(FtsEnsureStore(path, FtsFileKind::kStore), kFtsBadFormat);
    EXPECT_FALSE(FtsFileCreate(&store, path + "!words", "", FtsFileKind::kInternal, &error));
    // Offset 15 is where "employer" starts; finding it there shows that the refused calls left the
    // file as it was.
    EXPECT_EQ(Read(Open(path, FtsFileKind::kPlain), 15), "employer");
    EXPECT_EQ(FtsFileDelete(path), kOk);
    EXPECT_EQ(Read(Open(path, FtsFileKind::kPlain)), "error 2031");
}

TEST_F(FtsFiles, AStoreMarkedUnusableIsMadeAnewWhenAskedToCreate) {
    Create(path + "!old", FtsFileKind::kInternal, "lost");
    // Create has closed the store, so its bytes can be changed directly on disk.
    Bytes marked = ReadWholeFile(path);
    marked[0] = marked[1] = 0;  // what a store whose directory could not be written gets
    WriteWholeFile(path, marked);
    EXPECT_FALSE(Open(path + "!old", FtsFileKind::kInternal));

    // Creating replaces the marked store by an empty one, whereas opening it failed. The old file
    // is gone with it.
    Create(path + "!new", FtsFileKind::kInternal, "fresh");
    EXPECT_EQ(Read(Open(path + "!new", FtsFileKind::kInternal)), "fresh");
    EXPECT_FALSE(Open("old", FtsFileKind::kInternal));
}

TEST_F(FtsFiles, TheCallbackAndAFullDiskFailATransfer) {
    const FtsFilePtr file = FtsFileCreate(nullptr, path, "", FtsFileKind::kPlain, &error);
    // The callback returns the number it was registered with, so each test step chooses the answer
    // by setting it again.
    const AbortCallback answer = [](uintptr_t code, ErrorRecord*) {
        return static_cast<Status>(code);
    };
    FtsFileSetCallback(file.get(), answer, kFtsInterrupted);
    EXPECT_EQ(FtsFileWrite(file.get(), AsBytes("lost")), kFtsInterrupted);
    EXPECT_EQ(Read(file), "error 2008");

    FtsFileSetCallback(file.get(), answer, kOk);
    // The fault hits the second write from here on: "kept" gets through and the next one meets a
    // full disk.
    const WriteFault fault(2);
    EXPECT_EQ(FtsFileWrite(file.get(), AsBytes("kept")), kOk);
    EXPECT_EQ(FtsFileWrite(file.get(), AsBytes("lost")), kFtsDiskFull);
    EXPECT_EQ(Read(file), "kept");
    EXPECT_EQ(Read(file, -1), "error 2026");
}

TEST(FtsBytes, WordsSortByUnsignedBytesAndThenByLength) {
    // The common part is equal, so the difference in length decides: 3 - 5 = -2. In the next line
    // signed characters would give a negative result instead of 132.
    EXPECT_EQ(FtsComparePascal("car", "carer"), -2);
    EXPECT_EQ(FtsComparePascal("\xE9", "e"), 0xE9 - 'e');
    EXPECT_FALSE(FtsTextCaseDiffers("Near", "nEAT", 3));
    EXPECT_TRUE(FtsTextCaseDiffers("Near", "nEAT", 4));
}

TEST(FtsBytes, AVarintHasAtMostFiveBytes) {
    // The first number is 0x2C + (2 << 7) = 300. The second still continues after its fifth byte
    // and makes the reader fail.
    const Bytes bytes{0xAC, 0x02, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00};
    ByteReader in(bytes);
    EXPECT_EQ(FtsReadVarint(in), 300u);
    FtsReadVarint(in);
    EXPECT_FALSE(in.Ok());
}

}  // namespace
