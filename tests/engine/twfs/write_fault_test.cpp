// Fails the Nth write of a store update, for each N.
#include "engine/os/write_fault.h"

#include <functional>

#include "engine/twfs/btree.h"
#include "engine/twfs/store_fixture.h"
#include "engine/twfs/store_format.h"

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

    // `allThere` tells, on the reopened store, whether the whole update is on disk.
    void FailEachWrite(const std::function<Status()>& update,
                       const std::function<bool()>& allThere) {
        for (const auto kind : {WriteFault::Kind::kOnce, WriteFault::Kind::kFromThenOn}) {
            int nth = 1;
            while (FailsAt(nth, kind, update) && !HasFailure())
                CheckSurvivors(nth++, kind, allThere);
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
        reported = updated != kOk ? updated : closed;
        // A failure after which the update took effect and nothing was lost need not be reported.
        EXPECT_TRUE(reported == kOk || (fault.Fired() && reported == kFsDiskFull))
            << nth << ": " << reported;
        return fault.Fired();
    }

    void CheckSurvivors(int nth, WriteFault::Kind kind, const std::function<bool()>& allThere) {
        SCOPED_TRACE(testing::Message() << "write " << nth << ", kind " << static_cast<int>(kind));
        if (ByteReader(ReadWholeFile(path)).U16() == kUnusableStoreMagic) {
            ++markedUnusable;
            EXPECT_EQ(closed, kFsDiskFull) << "writing the mark is no success";
            // The mark is for a directory that may be half written, not for one that is whole.
            Damage(0, Hex("3F5F"));
            if (Reopen()) {
                EXPECT_FALSE(Untouched() && allThere()) << "marked, yet all is there";
            }
            return;
        }
        ASSERT_TRUE(Reopen());
        EXPECT_TRUE(Untouched());
        if (reported == kOk) {
            EXPECT_TRUE(allThere()) << "reported success, yet not all there";
        }
        if (targetMustSurvive) {
            EXPECT_TRUE(Get("target") == kOld || Get("target") == kNew);
        }
        // A later update must not trip over what the failed one left.
        Put("later", std::string(500, 'l'));
        EXPECT_TRUE(Untouched());
    }

    bool Untouched() { return Get("keep1") == "one" && Get("keep2") == "two"; }

    Bytes original;
    Status closed = kOk;
    Status reported = kOk;
    int markedUnusable = 0;
    bool targetMustSurvive = true;
};

TEST_F(FailedWrite, AddingFiles) {
    FailEachWrite(
        [&] {
            const Status status = FsWriteWholeFile(*store, "added first", AsBytes(kNew));
            return status != kOk ? status : FsWriteWholeFile(*store, "added next", Bytes(3000));
        },
        [&] { return Get("added first") == kNew && Get("added next") == std::string(3000, 0); });
    // The directory is rewritten in its own block at times, and a write that fails there must
    // still mark the store.
    EXPECT_GT(markedUnusable, 0);
}

TEST_F(FailedWrite, AFileThatMovesIsEitherOldOrNew) {
    FailEachWrite(
        [&] {
            FsFilePtr file = FsOpenFile(*store, "target", kFsReadWrite);
            return FsWriteFile(*file, AsBytes(kNew)) < 0 ? FsGetError()
                                                         : FsCloseFile(std::move(file));
        },
        [&] { return Get("target") == kNew; });
}

TEST_F(FailedWrite, AnImportNeverRemovesTheFileThatItReplaces) {
    FailEachWrite(
        [&] { return FsImportFile("target", *store, folder.File("outside"), 0, 0, nullptr, true); },
        [&] { return Get("target") == kNew; });
}

TEST_F(FailedWrite, StoringATree) {
    FailEachWrite(
        [&] {
            BTreePtr tree = BtCreate("tree", {.store = *store, .blockSize = 32, .format = "L4"});
            if (!tree) return FsGetError();
            for (int key = 0; key < 5; ++key) BtInsert(tree.get(), BtLongKey(key), Bytes(4));
            return BtClose(std::move(tree));
        },
        [&] {
            int32_t keys = 0;
            const BTreePtr tree = BtOpen("tree", *store, kFsReadOnly);
            return tree && BtGetInfo(tree.get(), nullptr, &keys, nullptr) == kOk && keys == 5;
        });
}

TEST_F(FailedWrite, RenamingAndRemoving) {
    targetMustSurvive = false;
    FailEachWrite(
        [&] {
            const Status status = FsRenameFile(*store, "target", "renamed");
            return status != kOk ? status : FsUnlinkFile(*store, "renamed");
        },
        [&] { return !Get("target") && !Get("renamed"); });
}

TEST_F(FailedWrite, AFailedUnlinkKeepsTheFile) {
    targetMustSurvive = false;
    FailEachWrite(
        [&] {
            const Status status = FsUnlinkFile(*store, "target");
            if (status != kOk) {
                EXPECT_EQ(Get("target"), kOld) << "the unlink failed";
            }
            return status;
        },
        [&] { return !Get("target"); });
}

}  // namespace
