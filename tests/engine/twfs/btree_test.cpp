/*
 * Checks B-trees against exact bytes, positions and status codes. Many cases open one small
 * hand-written tree, sometimes with a few bytes overwritten, and compare the block, index and
 * offset that a lookup returns. Others create their own trees for large entries, cut keys and text
 * orders. Tree keeps the handle that its helpers share, and TextKeys adds two character tables,
 * which it hands to each tree it creates.
 */
#include "engine/twfs/btree.h"

#include "engine/twfs/btree_map.h"
#include "engine/twfs/store_fixture.h"

namespace {

// The keys 10 to 40, each with a record of 4 bytes, in a tree of two levels written by hand.
Bytes TwoLevelTree() {
    // Block 0 is a leaf with 10, block 1 a leaf with 20, 30 and 40, and block 2 the root. An entry
    // takes 8 bytes, so the second leaf is full while the first has room for two more.
    return Hex(
        "3B29 02 00 2000 4C340000000000000000000000000000 0000 0100 0200 FFFF 0300 0200 04000000"
        "1000 0100 FFFF 0100 0A000000 01000000 00000000000000000000000000000000"
        "0000 0300 0000 FFFF 14000000 02000000 1E000000 03000000 28000000 04000000"
        "1400 0100 0000 14000000 0100 0000000000000000000000000000000000000000");
}
constexpr size_t kRootField = 26;
constexpr size_t kFirstFreeField = 28;
// The header takes 38 bytes and the first leaf 32; the link is 6 bytes into the second.
constexpr size_t kSecondLeafNext = 38 + 32 + 6;

class Tree : public StoreFixture {
protected:
    // Stores a fresh tree with the bytes of patch laid over it from patchOffset; the default patch
    // changes nothing. The old tree is let go before its file is replaced. Opening must succeed
    // even with damage, so that a test meets it on use.
    void Open(uint8_t flags = kFsReadWrite, size_t patchOffset = 0, const char* patch = "") {
        tree.reset();
        Bytes bytes = TwoLevelTree();
        const Bytes damage = Hex(patch);
        std::copy(damage.begin(), damage.end(), bytes.begin() + patchOffset);
        Put("tree", AsText(bytes));
        tree = BtOpen("tree", *store, flags);
        ASSERT_TRUE(tree);
    }

    Status Insert(int32_t key) {
        return BtInsert(tree.get(), BtLongKey(key), ByteWriter().I32(key / 10).View());
    }

    // Drops the status, so an absent key gives a position too.
    BtPosition Find(int32_t key, bool exact = false) {
        BtPosition position;
        BtLookup(tree.get(), BtLongKey(key), &position, nullptr, exact);
        return position;
    }

    BTreePtr tree;
};

TEST_F(Tree, TheFirstSplitGivesTheHandWrittenBytes) {
    tree = BtCreate("tree", {.store = *store, .blockSize = 32, .format = "L4"});
    // Three entries fill a leaf, so 40 forces the split, which leaves 10 alone on the left.
    for (const int32_t key : {10, 20, 30, 40}) ASSERT_EQ(Insert(key), kOk);
    ASSERT_EQ(BtClose(std::move(tree)), kOk);
    EXPECT_EQ(FsReadWholeFile(*store, "tree"), TwoLevelTree());
}

TEST_F(Tree, AnAbsentKeyLeadsToItsSuccessorOrItsInsertionPoint) {
    Open();
    // Offsets start at 4 and grow by 8, so 30, at index 1, is at 12. For 15 the plain search moves
    // on to 20 in the next leaf, while the exact one stays behind 10, where 15 would go. For 50
    // only the exact one has a place, at 4 + 3 * 8 = 28.
    EXPECT_EQ(Find(30), (BtPosition{1, 1, 12}));
    EXPECT_EQ(Find(-1), (BtPosition{0, 0, 4}));
    EXPECT_EQ(Find(15), (BtPosition{1, 0, 4}));
    EXPECT_EQ(Find(15, true), (BtPosition{0, 1, 12}));
    EXPECT_EQ(Find(50).block, kBtNoBlock);
    EXPECT_EQ(Find(50, true), (BtPosition{1, 3, 28}));
}

TEST_F(Tree, AMoveStopsAtEitherEnd) {
    Open();
    const struct {
        int32_t from, count, moved, to;
    } cases[] = {
        {10, 3, 3, 40}, {40, -3, -3, 10}, {30, 5, 1, 40}, {20, -3, -1, 10}, {20, INT32_MAX, 2, 40}};
    // A move that cannot go the whole way stops on the last entry it reached and reports the
    // signed distance: 5 steps from 30 become 1, to 40.
    for (const auto& [from, count, expectedMove, to] : cases) {
        int32_t moved = 0;
        BtPosition position;
        EXPECT_EQ(BtMovePosition(tree.get(), Find(from), count, &moved, &position),
                  count == expectedMove ? kOk : kFsNotFound);
        EXPECT_EQ(moved, expectedMove);
        EXPECT_EQ(position, Find(to));
    }
    EXPECT_EQ(BtMoveNext(tree.get(), Find(50), nullptr), kFsBadBlock);
}

TEST_F(Tree, DamagedLinksGiveTheirOwnCodes) {
    Open(kFsReadOnly, kRootField, "0900");
    EXPECT_EQ(BtLookup(tree.get(), BtLongKey(10), nullptr, nullptr), kFsBadBlock);

    Open(kFsReadOnly, kSecondLeafNext, "0000");  // back to the first leaf
    EXPECT_EQ(BtMoveNext(tree.get(), Find(40), nullptr), kFsBadFormat);
}

TEST_F(Tree, ARefusedChangeKeepsTheEarlierOnes) {
    // There is no block 9, but this matters only to an insert that needs a new block: 5 fits the
    // first leaf, while 50 belongs in the full second one.
    Open(kFsReadWrite, kFirstFreeField, "0900");
    EXPECT_EQ(Insert(5), kOk);
    EXPECT_EQ(Insert(50), kFsBadBlock);  // needs a new block
    EXPECT_EQ(Insert(10), kFsKeyExists);
    EXPECT_EQ(BtInsert(tree.get(), BtLongKey(6), Bytes(3)), kFsBadArgument);
    ASSERT_EQ(BtClose(std::move(tree)), kOk);

    tree = BtOpen("tree", *store, kFsReadOnly);
    // The 5 was kept and pushed 10 to index 1; the refused 50 left 40 where it was.
    EXPECT_EQ(Find(10), (BtPosition{0, 1, 12}));
    EXPECT_EQ(Find(40), (BtPosition{1, 2, 20}));
    EXPECT_EQ(Find(50).block, kBtNoBlock);
    EXPECT_EQ(Insert(6), kFsAccessDenied);
    EXPECT_EQ(BtInsertOrReplace(tree.get(), BtLongKey(10), Bytes(4)), kFsAccessDenied);
    EXPECT_EQ(BtDelete(tree.get(), BtLongKey(10)), kFsAccessDenied);
}

TEST_F(Tree, LargeEntriesFitAfterASplit) {
    using Sizes = std::vector<std::pair<std::string, size_t>>;
    const auto recordOf = [](size_t entrySize) {
        // A key of one letter, its terminator and the 2 length bytes make up the 4, so the whole
        // entry is entrySize bytes. 512 is accepted and 513 refused.
        return ByteWriter().U16(entrySize - 4).Zeros(entrySize - 4).Release();
    };
    // The second case fits no two blocks.
    for (const Sizes& sizes : {Sizes{{"a", 300}, {"b", 300}, {"c", 400}, {"d", 400}},
                               Sizes{{"a", 505}, {"c", 505}, {"b", 512}}}) {
        tree = BtCreate("tree", {.store = *store, .format = "zT"});
        for (const auto& [key, size] : sizes)
            ASSERT_EQ(BtInsert(tree.get(), key, recordOf(size)), kOk);
        EXPECT_EQ(BtInsert(tree.get(), "x", recordOf(513)), kFsFailed);
        ASSERT_EQ(BtFlush(tree.get()), kOk);
        for (const auto& [key, size] : sizes) {
            Bytes record;
            EXPECT_EQ(BtLookup(tree.get(), key, nullptr, &record), kOk);
            EXPECT_EQ(record, recordOf(size)) << key;
        }
    }
}

TEST_F(Tree, ACutKeyStillComesWithItsRecord) {
    tree = BtCreate("tree", {.store = *store, .format = "z1zaT"});
    const Bytes stored = Hex("07 6100 00112233445566778899 0100 FF");
    EXPECT_EQ(BtRecordSize(ByteSpan(stored).first(15), *tree), -1);
    ASSERT_EQ(BtInsert(tree.get(), "carpenter", stored), kOk);
    std::string key;
    Bytes record;
    // The limit of 4 includes the terminator. It cuts only the returned key; the record is still
    // read from behind the whole one.
    EXPECT_EQ(BtGetEntry(tree.get(), {.block = 0}, &key, 4, &record), kOk);
    EXPECT_EQ(key, "car");
    EXPECT_EQ(record, stored);
}

TEST_F(Tree, AMapNumbersTheKeys) {
    Open();
    Put("map", AsText(Hex("0200 00000000 0000 01000000 0100")));
    const BtMapPtr map = BtLoadMap(store.get(), "map");
    std::string key;
    int32_t ordinal = -1;
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(BtOrdinalToKey(tree.get(), map.get(), &key, 4, i), kOk);
        EXPECT_EQ(BtLongValue(key), 10 * i + 10);
        // An absent key gets the number of its successor, so 15 gives 1, the number of 20. 45 has
        // no successor and fails.
        EXPECT_EQ(BtKeyToOrdinal(tree.get(), map.get(), &ordinal, BtLongKey(10 * i + 5)), kOk);
        EXPECT_EQ(ordinal, i);
    }
    EXPECT_EQ(BtOrdinalToKey(tree.get(), map.get(), &key, 4, 4), kFsNotFound);
    EXPECT_EQ(BtKeyToOrdinal(tree.get(), map.get(), &ordinal, BtLongKey(45)), kFsFailed);

    Put("map", AsText(Hex("0200 00000000 0000")));
    EXPECT_FALSE(BtLoadMap(store.get(), "map"));
}

TEST_F(Tree, AnImageIsSearchedLikeItsTree) {
    Open();
    const std::string image = folder.File("image");
    ASSERT_EQ(BtSaveImage(tree.get(), image), kOk);
    EXPECT_EQ(ReadWholeFile(image), TwoLevelTree());
    tree = BtLoadImage(image);
    EXPECT_EQ(Find(30), (BtPosition{1, 1, 12}));

    // The whole image is 38 + 3 * 32 = 134 bytes, so this one ends inside a block.
    WriteWholeFile(image, ByteSpan(TwoLevelTree()).first(100));
    EXPECT_FALSE(BtLoadImage(image));
    EXPECT_EQ(FsGetError(), kFsReadFailed);
}

// Table 1 weighs only letters and knows one ligature; table 2 weighs them in reverse.
class TextKeys : public Tree {
protected:
    void Create(const char* format) {
        for (int letter = 0; letter < 26; ++letter) {
            for (const int first : {'a', 'A'}) {
                // Every second letter has 0xF000 added: b weighs 0xF002 and c weighs 3, yet b must
                // sort first, so the high bits must not count.
                plain.entries[first + letter].sortWeight = 0xF000 * (letter % 2) + 1 + letter;
                reversed.entries[first + letter].sortWeight = 26 - letter;
            }
        }
        plain.entries[0xE6].sortWeight = 1;
        plain.ligatures = {{0xE6, 'a', 'e'}};
        tree = BtCreate("tree", {.store = *store, .format = format});
        BtSetContext(tree.get(), tables);
    }
    // The tree is a member of the base class and would outlive the tables it was given, so it goes
    // first.
    void TearDown() override { tree.reset(); }

    CharTable plain, reversed;
    const CharTable* const tables[2] = {&plain, &reversed};
};

TEST_F(TextKeys, EachTypeHasItsOwnOrder) {
    const struct {
        const char *type, *a, *b;
        int order;
    } cases[] = {
        {"z", "ab", "abc", -1},  {"z", "B", "a", -1},      {"z", "z", "\xE4", -1},
        {"i", "ab", "AB", 0},    {"i", "\xE6r", "AEr", 0}, {"i", "a", "\xE6", -1},
        {"i", "\xE4", "a", 0},   {"i", "~", "0", -1},      {"S", "ab", "AB", 0},
        {"S", "a", "B", -1},     {"S", "z", "\xE4", -1},   {"S", "\xE5", "\xE4", -1},
        {"P", "a-b", "AB", 0},   {"P", "a-", "a-", 0},     {"P", "\xE6r", "aer", 0},
        {"P", "b", "c", -1},     {"P", "ad", "\xE6", -1},  {"P", "\3\2b", "\3\2a", -1},
        {"P", "\3\11a", "a", 0}, {"P", "a", "\xE6", -1},
    };
    for (const auto& [type, a, b, order] : cases) {
        Create(type);
        // Only the sign counts, and swapping the keys must reverse it.
        EXPECT_EQ(std::clamp(BtCompareKeys(a, b, *tree), -1, 1), order)
            << type << ' ' << a << ' ' << b;
        EXPECT_EQ(std::clamp(BtCompareKeys(b, a, *tree), -1, 1), -order)
            << type << ' ' << b << ' ' << a;
        // For type P the answer is true for each pair here, even those that compare as different.
        EXPECT_EQ(BtKeyMatches(*tree, a, b), order == 0 || *type == 'P');
    }
}

TEST_F(TextKeys, OfKeysThatWeighTheSameTheSpellingDecides) {
    Create("P0");
    for (const char* key : {"co-op", "coop", "cope"}) ASSERT_EQ(BtInsert(tree.get(), key, {}), kOk);
    // All three weigh the same as both co-op and coop, so each is found. COOP and Co-op go to the
    // key spelled like them apart from case; c.o.o.p is spelled like neither and gets the first.
    for (const auto& [key, index] : {std::pair{"COOP", 1}, {"Co-op", 0}, {"c.o.o.p", 0}}) {
        BtPosition position;
        EXPECT_EQ(BtLookup(tree.get(), key, &position, nullptr), kOk);
        EXPECT_EQ(position.index, index) << key;
    }
}

}  // namespace
