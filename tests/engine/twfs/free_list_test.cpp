#include <map>
#include <random>

#include "engine/twfs/btree.h"
#include "engine/twfs/store_fixture.h"
#include "support/sweep.h"

namespace {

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
    const struct {
        const char* name;
        int32_t at;  // from `start`, where the value goes
        int32_t value;
    } cases[] = {
        {"a head in a file's block", static_cast<int32_t>(kFirstFreeField) - start, start + 50},
        {"a link past the used size", 4, used - start},
        {"a link into a file's block", 4, 50},
        {"a link into the block before", 4, 8},
        {"a link back to the first block", 104, 0},
        {"a link to itself", 104, 100},
        {"a block that runs past the used size", 100, used},
        {"a block over the file after it", 100, 250},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        Close();
        WriteWholeFile(path, sound);
        Damage(start + damage.at, ByteWriter().I32(damage.value).View());
        ASSERT_TRUE(Reopen());
        for (const auto& [name, size] : {std::pair{"e", 40}, {"f", 150}, {"g", 1000}})
            EXPECT_EQ(FsWriteWholeFile(*store, name, Bytes(size, 'e')), kOk) << name;
        ASSERT_TRUE(Reopen());
        EXPECT_EQ(Get("b"), std::string(41, 'b'));
        EXPECT_EQ(Get("d"), std::string(41, 'd'));
        EXPECT_EQ(Get("f"), std::string(150, 'e'));
        EXPECT_EQ(Get("g"), std::string(1000, 'e'));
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
