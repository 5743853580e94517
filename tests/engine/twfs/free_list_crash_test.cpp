// Stores that a crash, a torn sector or a full disk left with a free list that the disk cannot be
// trusted with: each must still take writes, and give out no room that a file holds.
#include "engine/os/write_fault.h"
#include "engine/twfs/disk_writes.h"
#include "engine/twfs/free_list_check.h"
#include "engine/twfs/store_fixture.h"

namespace {

class DamagedFreeList : public StoreFixture {
protected:
    // Opens a store of these bytes, reads `kept`, and writes and reads two more files. Where no
    // write was torn, the list on disk must also be true as it stands.
    void ExpectUsable(const Bytes& bytes, const std::string& kept, const std::string& content,
                      bool torn = false) {
        store.reset();
        WriteWholeFile(path, bytes);
        ASSERT_TRUE(Reopen()) << FsGetError();
        EXPECT_TRUE(Get(kept) == content);
        if (!torn) {
            const std::set<std::string> names = {"a", "b", "c", "hole", "keep", "x"};
            EXPECT_EQ(CheckFreeList(bytes, NamedBlocks(*store, bytes, names)), "");
        }
        const std::string next(300, 'N');
        const std::string last(3000, 'L');
        ASSERT_EQ(FsWriteWholeFile(*store, "next", AsBytes(next)), kOk);
        ASSERT_EQ(FsWriteWholeFile(*store, "last", AsBytes(last)), kOk);
        ASSERT_TRUE(Reopen());
        EXPECT_TRUE(Get(kept) == content && Get("next") == next && Get("last") == last);
    }

    // A block that no directory on disk names yet is freed at once, past the used size that the
    // header on disk gives.
    void FreeAFlag64BlockPastTheUsedSize() {
        ASSERT_TRUE(Reopen());
        Put("hole", std::string(100, 'h'));
        Put("keep", std::string(10, 'k'));
        ASSERT_EQ(FsUnlinkFile(*store, "hole"), kOk);
        Put("x", std::string(500, 'x'), kFsDeferHeader);
        Put("x", std::string(600, 'X'), kFsDeferHeader);
    }
};

TEST_F(DamagedFreeList, AFlag64BlockFreedPastTheUsedSizeOnDisk) {
    FreeAFlag64BlockPastTheUsedSize();
    ExpectUsable(ReadWholeFile(path), "keep", std::string(10, 'k'));
}

TEST_F(DamagedFreeList, AFlag64BlockFreedPastTheUsedSizeOnAFullDisk) {
    FreeAFlag64BlockPastTheUsedSize();
    {
        const WriteFault full(1, WriteFault::Kind::kFromThenOn);
        EXPECT_EQ(FsCloseSystem(std::move(store)), kFsDiskFull);
    }
    ExpectUsable(ReadWholeFile(path), "keep", std::string(10, 'k'));
}

// Freeing the spare directory merges it with the head of the list and cuts the tail off; the disk
// keeps the new directory's block header there but not the header that no longer lists it.
TEST_F(DamagedFreeList, ABlockHeaderWrittenOverTheListedHead) {
    ASSERT_TRUE(Reopen());
    Put("a", std::string(200, 'a'));
    Put("b", std::string(10, 'b'));
    ASSERT_EQ(FsUnlinkFile(*store, "a"), kOk);
    ASSERT_EQ(FsFlushSystem(*store), kOk);
    Put("c", std::string(400, 'c'));
    Put("c", std::string(100, 'C'));
    ASSERT_EQ(FsUnlinkFile(*store, "b"), kOk);
    std::vector<Bytes> images;
    {
        const DiskWrites disk(path);
        ASSERT_EQ(FsFlushSystem(*store), kOk);
        const std::vector<DiskWrite>& writes = disk.Writes();
        // Every write that follows a header write with no flush between lands without it.
        for (size_t header = 0; header < writes.size(); ++header) {
            if (writes[header].offset != 0) continue;
            for (size_t later = header + 1; later < writes.size(); ++later) {
                if (writes[later].flushesBefore != writes[header].flushesBefore) break;
                Bytes image = disk.Before(header);
                for (size_t i = header + 1; i <= later; ++i) DiskWrites::Apply(image, writes[i]);
                images.push_back(image);
            }
        }
    }
    for (const Bytes& image : images) ExpectUsable(image, "c", std::string(100, 'C'));
}

// A free block's link that straddles a sector boundary is rewritten in place, and torn there.
TEST_F(DamagedFreeList, ATornLink) {
    ASSERT_TRUE(Reopen());
    Put("a", std::string(946, 'a'), kFsDeferHeader);
    Put("b", std::string(100, 'b'), kFsDeferHeader);
    Put("c", std::string(10, 'c'), kFsDeferHeader);
    ASSERT_TRUE(Reopen());
    ASSERT_EQ(FsUnlinkFile(*store, "b"), kOk);
    ASSERT_EQ(FsFlushSystem(*store), kOk);
    std::vector<Bytes> images;
    {
        const DiskWrites disk(path);
        Put("d", std::string(1000, 'd'));
        const std::vector<DiskWrite>& writes = disk.Writes();
        for (size_t i = 0; i < writes.size(); ++i) {
            const DiskWrite& write = writes[i];
            const int64_t boundary = (write.offset / 512 + 1) * 512;
            if (boundary >= write.End()) continue;
            Bytes front = disk.Before(i);
            DiskWrites::Apply(front, write, 0, boundary);
            images.push_back(front);
            Bytes back = disk.Before(i);
            DiskWrites::Apply(back, write, boundary);
            images.push_back(back);
        }
    }
    ASSERT_FALSE(images.empty());
    for (const Bytes& image : images) ExpectUsable(image, "c", std::string(10, 'c'), true);
}

}  // namespace
