// Fails the Nth write of a store update, for each N.
#include "engine/os/write_fault.h"

#include <functional>

#include "engine/twfs/btree.h"
#include "engine/twfs/store_fixture.h"

namespace {

const std::string kOld(300, 'o');
const std::string kNew(900, 'n');

class FailedWrite : public StoreFixture {
protected:
    // The directory's blocks are small, so that new names make it split and move. Two holes give
    // the free list work to do.
    void SetUp() override {
        store.reset();
        store = FsCreateSystem(moniker, 32);
        Put("hole1", std::string(1000, '-'));
        Put("keep1", "one");
        Put("target", kOld);
        Put("hole2", std::string(1000, '-'));
        Put("keep2", "two");
        FsUnlinkFile(*store, "hole1");
        FsUnlinkFile(*store, "hole2");
        Close();
        original = ReadWholeFile(path);
        WriteWholeFile(folder.File("outside"), AsBytes(kNew));
    }

    void FailEachWrite(const std::function<Status()>& update) {
        for (const auto kind : {WriteFault::Kind::kOnce, WriteFault::Kind::kFromThenOn}) {
            int nth = 1;
            while (FailsAt(nth, kind, update) && !HasFailure()) CheckSurvivors(nth++, kind);
            EXPECT_GT(nth, 3);
        }
    }

    // False when the update needs fewer writes, and so succeeds.
    bool FailsAt(int nth, WriteFault::Kind kind, const std::function<Status()>& update) {
        Close();
        WriteWholeFile(path, original);
        EXPECT_TRUE(Reopen());
        const WriteFault fault(nth, kind);
        const Status updated = update();
        closed = FsCloseSystem(std::move(store));
        EXPECT_EQ(updated != kOk ? updated : closed, fault.Fired() ? kFsDiskFull : kOk) << nth;
        return fault.Fired();
    }

    void CheckSurvivors(int nth, WriteFault::Kind kind) {
        SCOPED_TRACE(testing::Message() << "write " << nth << ", kind " << static_cast<int>(kind));
        if (ByteReader(ReadWholeFile(path)).U16() == 0) {
            ++markedUnusable;
            EXPECT_EQ(closed, kFsDiskFull) << "writing the mark is no success";
            return;
        }
        ASSERT_TRUE(Reopen());
        // A later update must not trip over what the failed one left.
        Put("later", std::string(500, 'l'));
        EXPECT_EQ(Get("keep1"), "one");
        EXPECT_EQ(Get("keep2"), "two");
        if (targetMustSurvive) {
            EXPECT_TRUE(Get("target") == kOld || Get("target") == kNew);
        }
    }

    Bytes original;
    Status closed = kOk;
    int markedUnusable = 0;
    bool targetMustSurvive = true;
};

TEST_F(FailedWrite, AddingFiles) {
    FailEachWrite([&] {
        const Status status = FsWriteWholeFile(*store, "added first", AsBytes(kNew));
        return status != kOk ? status : FsWriteWholeFile(*store, "added next", Bytes(3000));
    });
    EXPECT_GT(markedUnusable, 0);
}

TEST_F(FailedWrite, AFileThatMovesIsEitherOldOrNew) {
    FailEachWrite([&] {
        FsFilePtr file = FsOpenFile(*store, "target", kFsReadWrite);
        return FsWriteFile(*file, AsBytes(kNew)) < 0 ? FsGetError() : FsCloseFile(std::move(file));
    });
}

TEST_F(FailedWrite, AnImportNeverRemovesTheFileThatItReplaces) {
    FailEachWrite([&] {
        return FsImportFile("target", *store, folder.File("outside"), 0, 0, nullptr, true);
    });
}

TEST_F(FailedWrite, StoringATree) {
    FailEachWrite([&] {
        BTreePtr tree = BtCreate("tree", {.store = *store, .blockSize = 32, .format = "L4"});
        if (!tree) return FsGetError();
        for (int key = 0; key < 5; ++key) BtInsert(tree.get(), BtLongKey(key), Bytes(4));
        return BtClose(std::move(tree));
    });
}

TEST_F(FailedWrite, RenamingAndRemoving) {
    targetMustSurvive = false;
    FailEachWrite([&] {
        const Status status = FsRenameFile(*store, "target", "renamed");
        return status != kOk ? status : FsUnlinkFile(*store, "renamed");
    });
}

}  // namespace
