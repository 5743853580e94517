#include <map>
#include <string>
#include <vector>

#include "engine/twfs/btree.h"
#include "engine/twfs/btree_format.h"
#include "engine/twfs/store_fixture.h"
#include "engine/twfs/store_owners.h"

namespace {

constexpr size_t kFirstFreeField = 8;
constexpr size_t kUsedSizeField = 12;
// From a leaf's start, after its free bytes and count.
constexpr int32_t kLeafPreviousField = 4;
constexpr int32_t kLeafNextField = 6;

// A store whose directory has blocks of 32 bytes, so that its names fill several leaves.
class DamagedDirectory : public StoreFixture {
protected:
    void SetUp() override {
        store = FsCreateSystem(moniker, 32);
        ASSERT_TRUE(store);
        for (const std::string& name : names) Put(name, Content(name));
        ASSERT_TRUE(Reopen());
    }

    static std::string Content(const std::string& name) { return std::string(40, name[0]); }

    int32_t LeafAt(int16_t leaf) { return DirectoryLeafAt(*store, leaf); }

    BtPosition PositionOf(const std::string& name) {
        BtPosition position;
        EXPECT_EQ(BtLookup(store->directory.get(), name, &position, nullptr), kOk) << name;
        return position;
    }

    int32_t RecordOf(const std::string& name) {
        const int32_t record = DirectoryRecordAt(*store, name);
        EXPECT_NE(record, -1) << name;
        return record;
    }

    int32_t BlockOf(const std::string& name) {
        const FsFilePtr file = FsOpenFile(*store, name, kFsReadOnly);
        EXPECT_TRUE(file) << name;
        return file ? file->block.offset : -1;
    }

    // The names that still read as they were written.
    std::vector<std::string> Whole() {
        std::vector<std::string> whole;
        for (const std::string& name : names)
            if (Get(name) == Content(name)) whole.push_back(name);
        return whole;
    }

    const std::vector<std::string> names{"a", "b", "c", "d", "e", "f",
                                         "g", "h", "i", "j", "k", "l"};
};

// Damage that leaves the store unable to tell which blocks its names hold: each write either is
// refused, or keeps every name that read whole reading whole, and gives no byte to two owners.
TEST_F(DamagedDirectory, AWriteThatCannotTellWhichBlocksAreInUseIsRefused) {
    const int16_t first = PositionOf("a").block;
    const int16_t second = PositionOf("e").block;
    const int16_t third = PositionOf("i").block;
    ASSERT_NE(first, second);
    ASSERT_NE(second, third);
    struct Patch {
        int32_t at;
        Bytes value;
    };
    const Bytes before = ReadWholeFile(path);
    const int32_t used = ByteReader(ByteSpan(before).subspan(kUsedSizeField)).I32();
    const std::map<std::string, std::vector<Patch>> cases{
        // The chain of leaves breaks after the first, and a name that the walk cannot reach leads
        // to the used size, where room at the end would be taken.
        {"a broken chain of leaves",
         {{LeafAt(first) + kLeafNextField, ByteWriter().I16(0x7FFF).Release()},
          {RecordOf("j"), ByteWriter().I32(used).Release()}}},
        // The chain skips the second leaf, whose first name's block the free list gives out.
        {"a chain that skips a leaf",
         {{LeafAt(first) + kLeafNextField, ByteWriter().I16(third).Release()},
          {LeafAt(third) + kLeafPreviousField, ByteWriter().I16(first).Release()},
          {kFirstFreeField, ByteWriter().I32(BlockOf("e")).Release()}}},
    };
    Close();
    const Bytes sound = ReadWholeFile(path);
    for (const auto& [name, patches] : cases) {
        SCOPED_TRACE(name);
        WriteWholeFile(path, sound);
        for (const Patch& patch : patches) Damage(patch.at, patch.value);
        ASSERT_TRUE(Reopen());
        const std::vector<std::string> whole = Whole();
        const auto expectApart = [&](const std::string& when) {
            EXPECT_EQ(Whole(), whole) << when;
            std::vector<std::string> owned = names;
            owned.insert(owned.end(), {"x", "y", "z"});
            EXPECT_EQ(SharedBytes(StoreOwners(*store, owned)), "") << when;
        };
        for (const char* added : {"x", "y", "z"}) {
            if (FsWriteWholeFile(*store, added, Bytes(20, *added)) == kOk) {
                EXPECT_EQ(Get(added), std::string(20, *added)) << added;
            }
            FsFlushSystem(*store);
            expectApart(std::string("after writing ") + added);
        }
        ASSERT_TRUE(Reopen());
        expectApart("after reopening");
        Close();
    }
}

}  // namespace
