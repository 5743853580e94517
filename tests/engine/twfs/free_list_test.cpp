#include <map>
#include <random>

#include "engine/twfs/btree.h"
#include "engine/twfs/btree_format.h"
#include "engine/twfs/store_fixture.h"
#include "engine/twfs/store_owners.h"
#include "support/sweep.h"

namespace {

constexpr size_t kDirectoryField = 4;
constexpr size_t kFirstFreeField = 8;
constexpr size_t kUsedSizeField = 12;

// Starts with the directory stored, and four blocks of 50, 50, 200 and 50 bytes from `start` on.
// The directory moves whenever it is stored, so the blocks are stored together, after an empty
// file that keeps them from bordering the directory's first block.
class FreeList : public StoreFixture {
protected:
    void SetUp() override {
        Put("first", "");
        start = Field(kUsedSizeField) + 9;
        Put("spacer", "", kFsDeferHeader);
        for (const auto& [name, size] : {std::pair{"a", 50}, {"b", 50}, {"c", 200}, {"d", 50}})
            PutBlock(name, size, kFsDeferHeader);
        ASSERT_EQ(FsFlushSystem(*store), kOk);
    }

    void PutBlock(const char* name, int size, uint8_t flags = kFsReadWrite) {
        Put(name, std::string(size - 9, *name), flags);
    }

    // The blocks are free once the directory without the names is on disk.
    void Unlink(std::string_view names) {
        for (const char name : names) ASSERT_EQ(FsUnlinkFile(*store, {&name, 1}), kOk);
        ASSERT_EQ(FsFlushSystem(*store), kOk);
    }

    int32_t Field(size_t offset) {
        Close();
        const Bytes bytes = ReadWholeFile(path);
        Reopen();
        return ByteReader(ByteSpan(bytes).subspan(offset)).I32();
    }

    // The offset from `start` and the size of each free block from there on.
    using Blocks = std::map<int32_t, int32_t>;
    Blocks FreeBlocks() {
        Blocks blocks;
        for (int32_t at = Field(kFirstFreeField); at != -1; at = Field(at + 4))
            if (at >= start) blocks[at - start] = Field(at);
        return blocks;
    }

    // Where the directory keeps the offset of `name`'s block, counted from `start`.
    int32_t RecordOf(const std::string& name) {
        const int32_t record = DirectoryRecordAt(*store, name);
        EXPECT_NE(record, -1) << name;
        return record - start;
    }

    // Four bytes of a sound store, changed.
    struct Change {
        const char* name;
        int32_t at;  // from `start`, where the value goes
        int32_t value;
    };
    void OpenChanged(const Bytes& sound, const Change& change) {
        Close();
        WriteWholeFile(path, sound);
        Damage(start + change.at, ByteWriter().I32(change.value).View());
        ASSERT_TRUE(Reopen());
    }

    int32_t start = 0;
};

TEST_F(FreeList, NeighboursMergeAndTheTailIsCutOff) {
    Unlink("ca");
    EXPECT_EQ(FreeBlocks(), (Blocks{{0, 50}, {100, 200}}));
    Unlink("b");
    EXPECT_EQ(FreeBlocks(), (Blocks{{0, 300}}));
    Unlink("d");
    EXPECT_EQ(FreeBlocks(), Blocks{});
    EXPECT_EQ(Field(kUsedSizeField), start);
}

TEST_F(FreeList, TheFirstBlockThatFitsIsTakenWhole) {
    Unlink("ac");
    PutBlock("e", 100);
    EXPECT_EQ(FreeBlocks(), (Blocks{{0, 50}}));
    EXPECT_EQ(Field(start + 100), 200);
}

// A link that a crash or a torn sector left unsound ends the list before it: what follows is lost,
// and no room that a file holds is given out.
TEST_F(FreeList, AnUnsoundLinkEndsTheList) {
    Unlink("ac");  // a at 0 leads to c at 100
    const int32_t used = Field(kUsedSizeField);
    Close();
    const Bytes sound = ReadWholeFile(path);
    const Change cases[] = {
        {"a head in a file's block", static_cast<int32_t>(kFirstFreeField) - start, start + 50},
        {"a link past the used size", 4, used - start},
        {"a link into a file's block", 4, 50},
        {"a link into the block before", 4, 8},
        {"a link back to the first block", 104, 0},
        {"a link to itself", 104, 100},
        {"a block that runs past the used size", 100, used},
        {"a block over the file after it", 100, 250},
    };
    for (const Change& damage : cases) {
        SCOPED_TRACE(damage.name);
        OpenChanged(sound, damage);
        for (const auto& [name, size] : {std::pair{"e", 40}, {"f", 150}, {"g", 1000}})
            EXPECT_EQ(FsWriteWholeFile(*store, name, Bytes(size, 'e')), kOk) << name;
        ASSERT_TRUE(Reopen());
        EXPECT_EQ(Get("b"), std::string(41, 'b'));
        EXPECT_EQ(Get("d"), std::string(41, 'd'));
        EXPECT_EQ(Get("f"), std::string(150, 'e'));
        EXPECT_EQ(Get("g"), std::string(1000, 'e'));
    }
}

// The head, or a free block's link, that names a block in use: a file's or the directory's. The
// list ends there, and what follows it is never given to a second owner, whatever the calls that
// free and take blocks do with it afterwards.
TEST_F(FreeList, AListThatNamesABlockInUseGivesItToNoSecondOwner) {
    Unlink("ac");  // a at 0 leads to c at 100
    const int32_t directory = Field(kDirectoryField);
    Close();
    const Bytes sound = ReadWholeFile(path);
    const int32_t head = static_cast<int32_t>(kFirstFreeField) - start;
    const Change cases[] = {
        {"the head in a file's block", head, start + 50},
        {"the head in the directory's block", head, directory},
        {"a link into a file's block", 4, start + 50},
        {"a link into the directory's block", 4, directory},
    };
    for (const Change& damage : cases) {
        SCOPED_TRACE(damage.name);
        OpenChanged(sound, damage);
        std::map<std::string, std::string> files = {{"b", std::string(41, 'b')},
                                                    {"d", std::string(41, 'd')}};
        const auto expectWhole = [&](const char* when) {
            for (const auto& [name, content] : files)
                EXPECT_EQ(Get(name), content) << name << " " << when;
            std::vector<std::string> names;
            for (const auto& entry : files) names.push_back(entry.first);
            EXPECT_EQ(SharedBytes(StoreOwners(*store, names)), "") << when;
        };
        const std::pair<std::string, std::string> writes[] = {{"b", std::string(100, 'B')},
                                                              {"x", std::string(30, 'x')},
                                                              {"y", std::string(30, 'y')},
                                                              {"z", std::string(20, 'z')},
                                                              {"w", std::string(150, 'w')}};
        for (const auto& [name, content] : writes) {
            const Status status = FsWriteWholeFile(*store, name, AsBytes(content));
            // A store that cannot tell which room is free may refuse, but must not guess.
            EXPECT_TRUE(status == kOk || status == kFsBadFormat) << name << ": " << status;
            if (status == kOk) files[name] = content;
            expectWhole(("after writing " + name).c_str());
        }
        // Then mixed updates, which free and take the former directories too.
        std::mt19937 random(1);
        for (int step = 0; step < 60; ++step) {
            const std::string name(1, "bdxyzw"[random() % 6]);
            const std::string content(random() % 200, 'a' + step % 26);
            const int action = random() % 4;
            const Status status = action == 0   ? FsUnlinkFile(*store, name)
                                  : action == 1 ? FsFlushSystem(*store)
                                                : FsWriteWholeFile(*store, name, AsBytes(content));
            EXPECT_TRUE(status == kOk || status == kFsBadFormat || status == kFsNotFound)
                << step << ": " << status;
            if (status == kOk && action == 0) files.erase(name);
            if (status == kOk && action > 1) files[name] = content;
            expectWhole(("at step " + std::to_string(step)).c_str());
        }
        ASSERT_EQ(FsFlushSystem(*store), kOk);
        ASSERT_TRUE(Reopen());
        expectWhole("after reopening");
    }
}

// A name that the damage leads to another file's block, or to the used size: whatever the store
// does with its own files, the name never comes to share a byte with one of them, and what it reads
// never changes.
TEST_F(FreeList, ANameLedAstrayNeverSharesABlockThatTheStoreGivesOut) {
    Unlink("ac");
    const int32_t record = RecordOf("b");
    const int32_t used = Field(kUsedSizeField);
    Close();
    const Bytes sound = ReadWholeFile(path);
    const Change cases[] = {
        {"b leads to d's block", record, start + 300},
        {"b leads to the used size", record, used},
    };
    for (const Change& damage : cases) {
        SCOPED_TRACE(damage.name);
        OpenChanged(sound, damage);
        std::optional<std::string> bReads;
        const auto expectApart = [&](const std::string& when) {
            const std::optional<std::string> now = Get("b");
            if (!bReads) bReads = now;
            if (now) {
                EXPECT_EQ(now, bReads) << when;
            }
            EXPECT_EQ(SharedBytes(StoreOwners(*store, {"b", "d", "x", "y", "z"})), "") << when;
        };
        for (const auto& [name, size] : {std::pair{"d", 80}, {"x", 41}, {"y", 41}, {"z", 300}}) {
            ASSERT_EQ(FsWriteWholeFile(*store, name, Bytes(size, *name)), kOk) << name;
            ASSERT_EQ(FsFlushSystem(*store), kOk);
            expectApart(std::string("after writing ") + name);
        }
        ASSERT_TRUE(Reopen());
        expectApart("after reopening");
        EXPECT_EQ(Get("d"), std::string(80, 'd'));
    }
}

// A block header that cannot be read holds only its own bytes: the store does not read the rest of
// the list as lost, and does not grow for it.
TEST_F(FreeList, AnUnreadableBlockHeaderCostsOnlyItsOwnRoom) {
    Unlink("ac");
    Close();
    const Bytes sound = ReadWholeFile(path);
    const auto rewriteAndMeasure = [&]() {
        EXPECT_TRUE(Reopen());
        for (int round = 0; round < 200; ++round)
            EXPECT_EQ(FsWriteWholeFile(*store, "b", Bytes(20 + round % 30, 'B')), kOk) << round;
        EXPECT_EQ(Get("b"), std::string(20 + 199 % 30, 'B'));
        Close();
        return std::ssize(ReadWholeFile(path));
    };
    const int64_t soundGrowth = rewriteAndMeasure() - std::ssize(sound);
    for (const int32_t usedSize : {-1, 0x7FFFFFFF}) {
        SCOPED_TRACE(usedSize);
        Close();
        WriteWholeFile(path, sound);
        Damage(start + 300 + 4, ByteWriter().I32(usedSize).View());  // d's block header
        const int64_t growth = rewriteAndMeasure() - std::ssize(sound);
        EXPECT_LE(growth, soundGrowth + 100) << "the sound store grew by " << soundGrowth;
        ASSERT_TRUE(Reopen());
        EXPECT_EQ(Get("d"), std::nullopt);
    }
}

TEST_F(FreeList, AnAlignedTreeStartsItsBlocksOnABoundary) {
    // No free block has room for the padding, so the tree goes to the end, and its first block
    // after the next boundary past its block header and tree header.
    const int32_t boundary = (Field(kUsedSizeField) + 9 + 38) / 2048 * 2048 + 2048;
    BTreePtr tree = BtCreate("tree", {.store = *store, .flags = kFsAligned, .format = "L0"});
    ASSERT_EQ(BtInsert(tree.get(), BtLongKey(1234), {}), kOk);
    ASSERT_EQ(BtClose(std::move(tree)), kOk);
    EXPECT_EQ(Field(boundary + 8), 1234);
}

TEST_F(FreeList, RandomChangesNeverMixFilesUp) {
    std::map<std::string, std::string> model;
    for (Sweep sweep(3); sweep.Next() && !HasFailure();) {
        std::mt19937 random(sweep.Seed());
        for (int step = 0; step < 60; ++step) {
            const std::string name = std::to_string(random() % 40) + std::string(60, '.');
            if (model.contains(name) && random() % 2) {
                ASSERT_EQ(FsUnlinkFile(*store, name), kOk);
                model.erase(name);
            } else {
                model[name] = std::string(random() % 3000, 'a' + random() % 26);
                Put(name, model[name], random() % 4 ? kFsReadWrite : kFsDeferHeader);
            }
        }
        ASSERT_TRUE(Reopen());
        for (const auto& [name, content] : model) EXPECT_EQ(Get(name), content) << name;
    }
}

}  // namespace
