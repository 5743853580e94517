// B-trees against std::map, with small blocks and entries of mixed sizes.
#include <map>
#include <random>

#include "engine/twfs/btree.h"
#include "engine/twfs/store_fixture.h"
#include "support/sweep.h"

namespace {

using Model = std::map<std::string, Bytes>;

// Visits the entries from one end to the other, with direction 1 or -1. Each key must be new and
// land at the far end of the map so far, which proves a strict order; comparing the finished maps
// would hide disorder and repeats.
Model Walk(BTree* tree, int direction) {
    Model entries;
    BtPosition position;
    Status status = (direction > 0 ? BtFirstEntry : BtLastEntry)(tree, nullptr, nullptr, &position);
    for (; status == kOk; status = BtMovePosition(tree, position, direction, nullptr, &position)) {
        std::string key;
        Bytes record;
        EXPECT_EQ(BtGetEntry(tree, position, &key, kBtWholeKey, &record), kOk);
        const auto [entry, isNew] = entries.emplace(key, record);
        EXPECT_TRUE(isNew && entry == (direction > 0 ? std::prev(entries.end()) : entries.begin()))
            << key;
    }
    EXPECT_EQ(status, kFsNotFound);
    return entries;
}

class BTreeModel : public StoreFixture {
protected:
    void RunRound(uint32_t seed) {
        random.seed(seed);
        model.clear();
        // The remainder is taken before the shift, so the sizes are 32, 64 and 128.
        blockSize = 32 << seed % 3;
        tree = BtCreate("tree", {.store = *store, .blockSize = blockSize, .format = "zt"});
        // The tree grows, shrinks until whole leaves are empty, and grows again.
        for (const int insertsInTen : {7, 1, 5}) {
            for (int step = 0; step < 700 && !HasFailure(); ++step) Step(insertsInTen);
            ASSERT_EQ(BtClose(std::move(tree)), kOk);
            tree = BtOpen("tree", *store, kFsReadWrite);
            int32_t keyCount = 0;
            BtGetInfo(tree.get(), nullptr, &keyCount, nullptr);
            EXPECT_EQ(keyCount, std::ssize(model));
            EXPECT_EQ(Walk(tree.get(), 1), model);
            EXPECT_EQ(Walk(tree.get(), -1), model);
        }
        // The assignment in the next round would run BtCreate before it let go of the old tree, so
        // that tree goes here.
        tree.reset();
    }

    void Step(int insertsInTen) {
        const int number = random() % 200;
        // A number gives the same key throughout a round, of at most blockSize / 2 - 1 bytes: with
        // blocks of 32, 3 digits and 12 dots make 15. The modulus for the length is therefore at
        // least 1.
        const std::string key =
            std::to_string(number) + std::string(number * 7 % (blockSize / 2 - 3), '.');
        const size_t length = random() % (blockSize / 2 - key.size());  // at most one byte too many
        const Bytes record =
            ByteWriter().U8(length).Text(std::string(length, 'a' + random() % 26)).Release();
        const bool present = model.contains(key);
        // An entry may fill half a block. With blocks of 32, a key of 3 and a length of 12 make 3
        // + 1 + 13 = 17, one over the limit of 16.
        const Status fit =
            std::ssize(key) + 1 + std::ssize(record) <= blockSize / 2 ? kOk : kFsFailed;

        // A 9 replaces. Of the rest, 7 inserts in ten leave 2 deletes, and 1 insert leaves 8.
        const int choice = random() % 10;
        if (choice < insertsInTen) {
            // A key that is present is reported as such even when the new entry is also too large.
            EXPECT_EQ(BtInsert(tree.get(), key, record), present ? kFsKeyExists : fit);
            if (!present && fit == kOk) model[key] = record;
        } else if (choice < 9) {
            EXPECT_EQ(BtDelete(tree.get(), key), present ? kOk : kFsNotFound);
            model.erase(key);
        } else {
            EXPECT_EQ(BtInsertOrReplace(tree.get(), key, record), present ? fit : kFsNotFound);
            if (present && fit == kOk) model[key] = record;
        }
        if (random() % 100 == 0) BtFlush(tree.get());
        CheckLookup(key);
    }

    void CheckLookup(const std::string& key) {
        BtPosition position;
        EXPECT_EQ(BtLookup(tree.get(), key, &position, nullptr),
                  model.contains(key) ? kOk : kFsNotFound);
        Bytes record;
        std::string found;
        // After a miss the position leads to the next key, as lower_bound does, or to no block
        // when there is none.
        const Status status = BtGetEntry(tree.get(), position, &found, kBtWholeKey, &record);
        const auto expected = model.lower_bound(key);
        ASSERT_EQ(status, expected == model.end() ? kFsBadBlock : kOk) << key;
        if (status != kOk) return;
        EXPECT_EQ(found, expected->first);
        EXPECT_EQ(record, expected->second);
    }

    std::mt19937 random;
    int32_t blockSize = 0;
    Model model;
    BTreePtr tree;
};

TEST_F(BTreeModel, AgreesWithAMapOverRandomChanges) {
    for (Sweep sweep(12); sweep.Next() && !HasFailure();) RunRound(sweep.Seed());
}

}  // namespace
