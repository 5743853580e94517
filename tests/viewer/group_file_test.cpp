/*
 * Reads and writes groups of items in their stored form, and checks which damage gives which
 * error. A file is read in two ways, by path or from an open file, and these differ in how they
 * treat old versions and in the codes they report. The fixture keeps one file, overwritten by each
 * helper, and one error variable, so a code has to be checked before the next call that may fail.
 */
#include "viewer/tidewell/group_file.h"

#include <gtest/gtest.h>

#include "engine/common/fts_status.h"
#include "support/temp_dir.h"

namespace {

// Items 1 and 9 of 12.
// clang-format off
const Bytes kStored = {0x33, 0x33,  10, 0,  2, 0, 0, 0,  9, 0, 0, 0,  1, 0, 0, 0,  2, 0, 0, 0,
                       12, 0, 0, 0,  2, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0x02, 0x02};
// clang-format on

class GroupFile : public testing::Test {
protected:
    GroupPtr Load(ByteSpan content) {
        WriteWholeFile(path_, content);
        return GroupFileLoad(nullptr, path_, error_);
    }

    GroupPtr Read(ByteSpan content) {
        WriteWholeFile(path_, content);
        Fid file = FidOpen(*FmFromPath(path_), OsAccess::kRead, OsSharing::kDenyNone);
        return GroupFileRead(&file, error_);
    }

    // The file is closed before it is read back, so that the comparison sees all that was written.
    Bytes Write(const Group& group) {
        Fid file = FidCreate(*FmFromPath(path_));
        EXPECT_EQ(GroupFileWrite(&file, &group), kOk);
        FidClose(file);
        return ReadWholeFile(path_);
    }

    TempDir folder_;
    std::string path_ = folder_.File("SET.GRP");
    Status error_ = kOk;
};

TEST_F(GroupFile, IsReadAndWrittenInTheStoredFormat) {
    // Both groups are complete before the loop starts, so Write can reuse the file they came from.
    // Items 1 and 9 are bit 1 of the first byte and bit 1 of the second.
    for (const GroupPtr& group : {Load(kStored), Read(kStored)}) {
        ASSERT_TRUE(group);
        EXPECT_EQ(std::tuple(group->lowest, group->highest, group->count, group->sizeInItems),
                  std::tuple(1u, 9u, 2u, 12u));
        EXPECT_EQ(Write(*group), kStored);
    }
}

TEST_F(GroupFile, HoldsTheLargestAndTheEmptiestGroup) {
    const GroupPtr largest = GroupNew(kGroupMaxItems, nullptr);
    // Setting the last item makes the bits as long as they can get.
    GroupSetItem(largest.get(), kGroupMaxItems - 1);
    ASSERT_EQ(largest->bits.size(), 65536u);
    const GroupPtr loaded = Load(Write(*largest));
    EXPECT_TRUE(loaded && loaded->Contains(kGroupMaxItems - 1));

    const GroupPtr empty = GroupNew(100, nullptr);
    GroupCompact(empty.get());
    EXPECT_TRUE(Load(Write(*empty))) << error_;
}

TEST_F(GroupFile, RangeFormHoldsEveryItemFromLowestToHighest) {
    // Builds the 26-byte header alone, with 5 as the lowest item and 30 as the size. The form of 1
    // says that no bits follow.
    const auto range = [](uint32_t bytes, uint32_t highest, uint32_t count) {
        ByteWriter file;
        return file.U16(0x3333)
            .U16(9)
            .U32(bytes)
            .U32(highest)
            .U32(5)
            .U32(count)
            .U32(30)
            .U16(1)
            .Release();
    };
    // Items 5 to 20 are 16 items: bits 5 to 7 of the first byte, all of the second and bits 0 to 4
    // of the third.
    const GroupPtr group = Load(range(0, 20, 16));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->bits, (Bytes{0xE0, 0xFF, 0x1F}));

    // The count is right for items from 5 to UINT32_MAX, but a byte of bits is announced and none
    // follows.
    EXPECT_FALSE(Load(range(1, UINT32_MAX, UINT32_MAX - 4)));
    EXPECT_EQ(error_, 1007);
    // Bits up to item UINT32_MAX would take 512 MB, which is reported as lack of memory although
    // the count is wrong as well.
    EXPECT_FALSE(Load(range(0, UINT32_MAX, 1)));
    EXPECT_EQ(error_, kErrOutOfMemory);
}

TEST_F(GroupFile, OldVersionsHaveNoStateAndAreReadWithoutPadding) {
    Bytes file = kStored;
    file[2] = 8;
    // In the current version this would mean a range; in version 8 it is ignored, and the stored
    // bits count.
    file[24] = 1;
    const GroupPtr loaded = Load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(std::pair(loaded->bits, loaded->sizeInItems), std::pair(Bytes{2, 2}, 16u));

    // Reading from an open file expects the bits right after the 26-byte header and keeps the
    // stored size of 12. Loading by path took them from behind the padding, and made the size 2 *
    // 8 = 16.
    file.erase(file.begin() + 26, file.begin() + 40);
    const GroupPtr read = Read(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::pair(read->bits, read->sizeInItems), std::pair(Bytes{2, 2}, 12u));
}

TEST_F(GroupFile, IsRefusedWhenDamaged) {
    const struct {
        const char* fault;
        size_t position;
        uint8_t value;
        size_t size;
        Status loading, reading;
    } cases[] = {
        {"magic", 0, 0x34, 42, 1007, 1007},
        {"version", 2, 11, 42, 1007, 1007},
        {"count", 16, 3, 42, 1007, kFtsInconsistent},
        {"huge vector", 7, 0x7F, 42, kErrOutOfMemory, kErrOutOfMemory},
        {"short header", 2, 10, 25, 1007, kFtsReadFailed},
        {"short vector", 2, 10, 41, 1007, kFtsReadFailed},
    };
    for (const auto& [fault, position, value, size, loading, reading] : cases) {
        Bytes file = kStored;
        file[position] = value;
        file.resize(size);
        EXPECT_FALSE(Load(file));
        EXPECT_EQ(error_, loading) << fault;
        EXPECT_FALSE(Read(file));
        EXPECT_EQ(error_, reading) << fault;
    }
}

}  // namespace
