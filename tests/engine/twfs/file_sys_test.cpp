/*
 * Exercises the store's file calls on real files, through the open store that the fixture
 * provides. The tests put contents in, then close or reopen the store where the outcome must come
 * from disk, and compare contents, status codes or raw bytes. TinyStore fixes the byte layout for
 * the tests of reading and of damage, which patch it at fixed offsets, so moving a field there
 * moves those offsets too. Where a call fails, its code is taken from FsGetError straight
 * afterwards, because a later successful call can replace it with kOk.
 */
#include <atomic>
#include <thread>

#include "engine/os/write_fault.h"
#include "engine/twfs/store_fixture.h"

namespace {

// One file "a" holding "hi", written by hand.
Bytes TinyStore() {
    // The offsets must add up: the directory's block of 79 bytes runs from 16 to 95, made of a
    // 9-byte block header, a 38-byte tree header from 25 and one 32-byte leaf from 63. The leaf's
    // record at 73 holds 95 (5F), where the file's block starts; 9 bytes of header and 2 of
    // content end it at 106, the used size.
    return Hex(
        "3F5F 03 00 10000000 FFFFFFFF 6A000000"  // directory at 16, no free block, 106 bytes
        "4F000000 46000000 04"                   // the directory's block
        "3B29 02 04 2000 7A340000000000000000000000000000"
        "0000 0000 0000 FFFF 0100 0100 01000000"
        "1200 0100 FFFF FFFF 6100 5F000000 000000000000000000000000000000000000"  // "a" is at 95
        "0B000000 02000000 00 6869");
}

using Store = StoreFixture;

TEST_F(Store, ReadsAHandWrittenStore) {
    Close();
    WriteWholeFile(path, TinyStore());
    ASSERT_TRUE(Reopen(kFsReadOnly));
    EXPECT_EQ(Get("a"), "hi");
    EXPECT_FALSE(FsFileExists(*store, "A"));
    EXPECT_EQ(FsGetError(), kFsNotFound);
}

// The file's 11 bytes take offsets 16 to 27, so the directory moves to 27 (1B) and the record of
// "a" holds 16 (10). The block size of 32 must match the leaf in the expected bytes.
TEST_F(Store, WritesTheHandWrittenBytes) {
    store.reset();
    store = FsCreateSystem(moniker, 32);
    Put("a", "hi");
    Close();
    // The same as TinyStore, but the file is stored before the directory that lists it.
    EXPECT_EQ(ReadWholeFile(path),
              Hex("3F5F 03 00 1B000000 FFFFFFFF 6A000000 0B000000 02000000 00 6869"
                  "4F000000 46000000 04 3B29 02 04 2000 7A340000000000000000000000000000"
                  "0000 0000 0000 FFFF 0100 0100 01000000"
                  "1200 0100 FFFF FFFF 6100 10000000 000000000000000000000000000000000000"));
}

TEST_F(Store, RefusesDamagedHeaders) {
    const struct {
        const char* what;
        size_t offset;
        const char* patch;
        Status code;
    } cases[] = {
        {"magic", 0, "0000", kFsBadFormat},
        {"version", 2, "02", kFsBadVersion},
        {"directory inside the header", 4, "0F", kFsBadFormat},
        {"free list at 0", 8, "00000000", kFsBadFormat},
        {"tree magic", 25, "00", kFsBadFormat},
        {"tree version", 27, "01", kFsBadVersion},
        {"key type", 31, "51", kFsBadFormat},
        {"more blocks than the file holds", 55, "FF7F", kFsBadFormat},
        {"more entries than the leaf holds", 65, "0900", kFsBadFormat},
        {"file past the end", 73, "FFFFFF7F", kFsBadFormat},
        {"block past the end", 95, "0C", kFsBadFormat},
        {"negative size", 99, "FFFFFFFF", kFsBadFormat},
        {"size beyond its block", 99, "FFFFFF7F", kFsBadFormat},
    };
    // Some damage stops the opening and some only the reading of "a", so either may fail. When
    // Reopen fails, Get is not called and cannot replace the error. The patches are often off by
    // one: a directory at 15 lies in the 16-byte header, and a block of 12 bytes at 95 ends at
    // 107, past the used size of 106.
    for (const auto& [what, offset, patch, code] : cases) {
        Close();
        WriteWholeFile(path, TinyStore());
        Damage(offset, Hex(patch));
        EXPECT_FALSE(Reopen(kFsReadOnly) && Get("a")) << what;
        EXPECT_EQ(FsGetError(), code) << what;
    }
}

TEST_F(Store, AFileCannotClaimMoreThanTheDiskHolds) {
    Close();
    WriteWholeFile(path, TinyStore());
    // The used size becomes 0x70000000, the block 0x60000000 and its content 0x50000000. These
    // agree with one another, so only the real length of 106 bytes shows that the claim is false.
    Damage(12, Hex("00000070"));
    Damage(95, Hex("00000060 00000050"));
    ASSERT_TRUE(Reopen(kFsReadOnly));
    EXPECT_FALSE(FsOpenFile(*store, "a", kFsReadOnly));
    EXPECT_EQ(FsGetError(), kFsBadFormat);
}

TEST_F(Store, ReadsAreClippedToTheFile) {
    Put("first", "0123456789");
    Put("second", "not to be seen");
    ASSERT_EQ(FsFlushSystemEx(*store, kFsCloseDosFile | kFsDropCache), kOk);
    const FsFilePtr file = FsOpenFile(*store, "first", kFsReadOnly);
    Bytes buffer(10, '-');
    EXPECT_EQ(FsSeekFile(*file, -4, SeekOrigin::kEnd), 6);
    // Ten bytes are asked for and four remain, so the last six of the buffer must stay untouched.
    EXPECT_EQ(FsReadFile(*file, buffer), 4);
    EXPECT_EQ(AsText(buffer), "6789------");
    EXPECT_TRUE(FsAtEnd(*file));

    // A refused seek leaves the position at 10, which is why the later seek by 5 gives 15. Seeking
    // past the end is allowed, and reading there gives 0 bytes without an error.
    EXPECT_EQ(FsSeekFile(*file, -1), -1);
    EXPECT_EQ(FsSeekFile(*file, INT32_MAX, SeekOrigin::kCurrent), -1);
    EXPECT_EQ(FsGetError(), kFsBadFormat);
    EXPECT_EQ(FsSeekFile(*file, 5, SeekOrigin::kCurrent), 15);
    EXPECT_EQ(FsReadFile(*file, buffer), 0);
    EXPECT_EQ(FsGetError(), kOk);
}

TEST_F(Store, RefusesToWriteWhatIsReadOnly) {
    WriteWholeFile(folder.File("outside"), AsBytes("x"));
    Put("flag 1", "x", kFsWriteProtected);
    ASSERT_EQ(FsAddFile(*store, "flag 2", folder.File("outside"), 0, kFsReadOnly), kOk);
    Put("plain", "x");
    for (const char* name : {"flag 1", "flag 2"}) {
        EXPECT_FALSE(FsOpenFile(*store, name, kFsReadWrite)) << name;
        EXPECT_EQ(FsGetError(), kFsAccessDenied);
        EXPECT_EQ(Get(name), "x");
    }
    // Here the handle is what forbids writing, as the file itself has no protecting flag.
    EXPECT_EQ(FsWriteFile(*FsOpenFile(*store, "plain", kFsReadOnly), AsBytes("y")), -1);
    EXPECT_FALSE(FsOpenFile(*store, "", kFsDirectory));
    EXPECT_EQ(FsGetError(), kFsBadArgument);

    ASSERT_TRUE(Reopen(kFsReadOnly));
    EXPECT_FALSE(FsOpenFile(*store, "plain", kFsReadWrite));
    EXPECT_EQ(FsWriteWholeFile(*store, "new", {}), kFsAccessDenied);
    EXPECT_EQ(FsUnlinkFile(*store, "plain"), kFsAccessDenied);
    EXPECT_EQ(FsRenameFile(*store, "plain", "new"), kFsAccessDenied);
}

TEST_F(Store, AFileStaysOpenAfterBeingStoredUnlessThatFailed) {
    FsFilePtr file = FsCreateFile(*store, "file");
    FsWriteFile(*file, AsBytes("ab"));
    // With free false the contents are stored and the handle stays usable; a failed store still
    // releases it and sets it to null.
    ASSERT_EQ(FsCloseFileEx(file, /*free=*/false), kOk);
    ASSERT_TRUE(file);
    EXPECT_EQ(Get("file"), "ab");

    FsWriteFile(*file, AsBytes("cd"));
    // Set up after FsWriteFile, so that the fault meets the storing of the new contents. The
    // contents stored before must survive it.
    const WriteFault fault(1);
    EXPECT_EQ(FsCloseFileEx(file, /*free=*/false), kFsDiskFull);
    EXPECT_FALSE(file);
    EXPECT_EQ(Get("file"), "ab");
}

TEST_F(Store, GrowingFillsWithZeros) {
    Put("file", "abcdefgh");
    FsFilePtr file = FsOpenFile(*store, "file", kFsReadWrite);
    // Shrinking to 2 and growing to 4 must give zeros, not the former "cd". The write at 6 then
    // leaves a gap at 4 and 5 that is filled too, for 9 bytes in all.
    ASSERT_TRUE(FsSetFileSize(*file, 2) && FsSetFileSize(*file, 4));
    FsSeekFile(*file, 6);
    EXPECT_EQ(FsWriteFile(*file, AsBytes("XYZ")), 3);
    EXPECT_FALSE(FsSetFileSize(*file, -1));
    ASSERT_EQ(FsFlushFile(*file), kOk);

    FsWriteFile(*file, AsBytes("never stored"));
    EXPECT_EQ(FsAbandonFile(std::move(file)), kOk);
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    EXPECT_EQ(Get("file"), std::string("ab\0\0\0\0XYZ", 9));
}

TEST_F(Store, AFileRemovedWhileOpenDoesNotOverwriteItsSuccessor) {
    Put("keeps the directory in front", "");
    Put("old", "1111");
    FsFilePtr file = FsOpenFile(*store, "old", kFsReadWrite);
    FsWriteFile(*file, AsBytes("22"));
    ASSERT_EQ(FsUnlinkFile(*store, "old"), kOk);
    // Has the same size as the removed file, so it could be given the room that the open handle
    // still remembers.
    Put("successor", "3333");
    ASSERT_EQ(FsCloseFile(std::move(file)), kOk);
    EXPECT_EQ(Get("successor"), "3333");
    // Closing the handle stores the file anew under its name: "22" over the start of "1111".
    EXPECT_EQ(Get("old"), "2211");
}

TEST_F(Store, RenamesOnlyToAFreeName) {
    Put("a", "1");
    Put("b", "2");
    EXPECT_EQ(FsRenameFile(*store, "a", "b"), kFsKeyExists);
    EXPECT_EQ(FsRenameFile(*store, "a", "c"), kOk);
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(Get("a"), std::nullopt);
    EXPECT_EQ(Get("b"), "2");
    EXPECT_EQ(Get("c"), "1");
}

TEST_F(Store, OnlyASuccessfulImportWithReplaceChangesAFile) {
    const std::string outside = folder.File("outside");
    const std::string content(3000, 'n');
    WriteWholeFile(outside, AsBytes(content));
    Put("file", "old");
    // A callback that returns anything but 0 here stops the import; the one below returns 0 and
    // lets it finish.
    const auto cancel = [](int) { return 1; };
    EXPECT_EQ(FsAddFile(*store, "file", outside), kFsKeyExists);
    EXPECT_EQ(FsAddFile(*store, "file", folder.File("missing")), kFsNotFound);
    EXPECT_EQ(FsImportFile("file", *store, outside, 0, 0, cancel, true), kFsCancelled);
    EXPECT_EQ(Get("file"), "old");

    EXPECT_EQ(FsImportFile(
                  "file", *store, outside, 0, 0, [](int) { return 0; }, true),
              kOk);
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(Get("file"), content);
}

TEST_F(Store, DestroysStoresAndNothingElse) {
    Close();
    WriteWholeFile(folder.File("letter"), AsBytes("Dear Sir"));
    EXPECT_EQ(FsDestroySystem(*FmFromPath(folder.File("letter"))), kFsBadFormat);
    // Long enough for the 16-byte header, unlike the letter's 8 bytes, but without the magic.
    WriteWholeFile(folder.File("zeros"), Bytes(20));
    EXPECT_EQ(FsDestroySystem(*FmFromPath(folder.File("zeros"))), kFsBadFormat);
    EXPECT_EQ(FsDestroySystem(moniker), kOk);
    EXPECT_EQ(ListFolder(folder.Path()), (std::vector<std::string>{"letter", "zeros"}));

    // A store marked unusable after its directory could not be written.
    store = FsCreateSystem(moniker);
    Put("a", "1");
    Damage(0, Hex("0000"));
    EXPECT_FALSE(Reopen());
    // The magic is zero here as in "zeros", yet this store may be destroyed, so the rest of the
    // header has to tell the two apart.
    EXPECT_EQ(FsDestroySystem(moniker), kOk);
    EXPECT_FALSE(FmExists(moniker));
}

// Until the directory that leaves out a file's old block is on disk, a copy of the disk must still
// find the old content there.
TEST_F(Store, AnOldBlockIsFreedOnlyOnceTheDirectoryWithoutItIsOnDisk) {
    const std::string longer(200, 'n');
    Put("file", "old");
    Put("after it", "keeps the old block from the end");
    for (const uint8_t flags : {kFsDeferHeader, kFsReadWrite}) {
        // Puts the short content back on disk for the second round, which would otherwise start
        // from the longer one.
        Put("file", "old");
        ASSERT_EQ(FsFlushSystem(*store), kOk);
        Put("file", longer, flags);
        const std::string copy = folder.File("copy");
        // Copied while the store is open and unflushed, as a crash would leave it. With
        // kFsDeferHeader the directory on disk still names the old block; without it, the new
        // directory is already there.
        WriteWholeFile(copy, ReadWholeFile(path));
        const FileSysPtr copied = FsOpenSystem(*FmFromPath(copy), kFsReadOnly);
        ASSERT_TRUE(copied);
        const std::optional<Bytes> content = FsReadWholeFile(*copied, "file");
        const std::string expected = flags == kFsDeferHeader ? "old" : longer;
        EXPECT_EQ(content ? std::string(AsText(*content)) : "(none)", expected) << int{flags};
    }
    // Once the flush has freed it, the old block takes the next file of its size.
    ASSERT_EQ(FsFlushSystem(*store), kOk);
    // "new" needs as many bytes as "old", so the file keeps its length if the freed block is
    // reused.
    const size_t length = ReadWholeFile(path).size();
    Put("reuses the block", "new");
    Close();
    EXPECT_EQ(ReadWholeFile(path).size(), length);
}

TEST_F(Store, AnUnlinkThatReportsSuccessIsOnDiskOnceTheStoreIsFlushed) {
    Put("gone", "1");
    Put("kept", "2");
    ASSERT_EQ(FsUnlinkFile(*store, "gone"), kOk);
    EXPECT_FALSE(FsFileExists(*store, "gone"));
    // Reads the directory back from disk, where the check above could be answered from memory.
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(Get("gone"), std::nullopt);
    EXPECT_EQ(Get("kept"), "2");
}

TEST_F(Store, ThreadsReadAtOnceAndKeepTheirOwnErrors) {
    for (const char letter : {'a', 'b', 'c'}) Put({&letter, 1}, std::string(5000, letter));
    // Leaves kFsNotFound as this thread's error; the successful reads in the other threads must
    // not clear it.
    EXPECT_FALSE(FsFileExists(*store, "missing"));
    std::atomic<int> goodReads = 0;
    const auto read = [&](char letter) {
        // The threads share one counter, hence the atomic; three threads of 100 reads give 300.
        for (int i = 0; i < 100; ++i) goodReads += Get({&letter, 1}) == std::string(5000, letter);
    };
    std::thread threads[] = {std::thread(read, 'a'), std::thread(read, 'b'),
                             std::thread(read, 'c')};
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(goodReads, 300);
    // With all false the calling thread's own error stays, and FsFreeErrors then drops that as
    // well.
    FsPurgeErrors(/*all=*/false);
    EXPECT_EQ(FsGetError(), kFsNotFound);
    FsFreeErrors();
    EXPECT_EQ(FsGetError(), kOk);
}

}  // namespace
