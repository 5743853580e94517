// Indexes that are worked out by hand, so that reader and writer cannot share a misreading.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <string>

#include "support/test_index.h"

namespace {

using Hits = std::vector<HitOccurrence>;

constexpr size_t NodeAt(size_t number) { return 2048 + 4096 * number; }

void Put(Bytes& file, size_t offset, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), file.begin() + offset);
}

// Packs a text of 0s and 1s, highest bit first.
Bytes Bits(std::string text) {
    std::erase(text, ' ');
    Bytes bytes((text.size() + 7) / 8);
    for (size_t i = 0; i < text.size(); ++i) bytes[i / 8] |= (text[i] == '1') << (7 - i % 8);
    return bytes;
}

// Version 8, one leaf, with fields, weights and all that an occurrence can have.
Bytes OneLeafIndex() {
    Bytes file(NodeAt(1));
    Put(file, 0, {0, 0, 8, 0, 42, 0, 0, 0, 0, 0, 0, 0, 0x1D, 1, 0, 0, 0, 0, 1, 0});
    Put(file, 24, {2, 2});        // word steps: exponential above 2^2. Counts and runs are unary.
    Put(file, 30, {1, 7, 1, 3});  // offset steps in 8 bits, lengths in 4
    Put(file, NodeAt(0), {2, 0, 0x83, 'c', 'a', 't', 15, 2});
    Put(file, NodeAt(0) + 8,
        Bits("0 01 00010 10"              // counts follow; topic steps exponential; two topics
             "011 0000000001000000 10"    // topic 3, weight 64, two occurrences
             "011 00001010 110 0011"      // word 3, offset 10, two of length 3
             "1000 00011101"              // word 8, offset 40
             "001 0000000100000000 0"     // topic 5, weight 256, one occurrence
             "110000 00100001 0 0100"));  // word 8, offset 33, all the rest of length 4
    Put(file, NodeAt(0) + 21, {0xB1, 's', 8, 7});
    Put(file, NodeAt(0) + 25,
        Bits("1 1 00011 0"               // one in each topic; topic steps in 4 bits; one topic
             "0101 0000000000000001"     // topic 5, weight 1
             "110001 00100110 0 0100 0"  // word 9, offset 38, length 4
             "11111111"));               // no further entry
    Put(file, NodeAt(1) - 4, {0xFF, 0xFF, 0xFF, 0xFF});
    return file;
}

// Version 7, topics only. The bits of "ant" run from leaf 0 into leaf 1; node 2 is the root.
Bytes TwoLevelIndex() {
    Bytes file(NodeAt(3));
    Put(file, 0, {0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0});
    Put(file, NodeAt(0), {0xF2, 0x0F});
    Put(file, NodeAt(0) + 0xFF2, {0, 3, 'a', 'n', 't', 0b1'00'10'111, 0, 0, 0, 0, 1, 0, 0, 0});
    Put(file, NodeAt(1), {3, 0, 0b10'110'000, 0x83, 'a', 'p', 'e', 0b1'00'0'10'00, 0xFF});
    Put(file, NodeAt(2) - 4, {0xFF, 0xFF, 0xFF, 0xFF});
    Put(file, NodeAt(2), {2, 0, 0x83, 'a', 'n', 't', 0, 0x92, 'p', 'e', 0x81, 0x00, 0xFF});
    return file;
}

// One level, so the root is the only leaf, and it has no trailer: "a" is in each of topics 0 to
// n - 1, one bit a topic, and "b", in topic 7, ends on the node's last byte.
Bytes RootLeafToItsLastByte(uint16_t version) {
    const bool lengths = version == 8;
    const size_t count = lengths ? 32'645 : 32'669;  // fills the node up to "b"
    Bytes file(NodeAt(1));
    Put(file, 0, {0, 0, static_cast<uint8_t>(version), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Put(file, 14, {0, 0, 0, 0, 1, 0, 1, 15});  // root 0, one level, topic counts in 16 bits
    Put(file, NodeAt(0), {2, 0, 0x81, 'a'});
    std::string bits = "1 00" + std::bitset<16>(count - 1).to_string() + std::string(count, '0');
    if (lengths) {
        Put(file, NodeAt(0) + 4, {0x8F, 0xF5});  // 4,085 bytes, up to byte 4,088
        Put(file, NodeAt(0) + 6, Bits(bits));
        Put(file, NodeAt(0) + 4089, {0x81, 'b', 5});
    } else {
        Put(file, NodeAt(0) + 4, Bits(bits));  // up to byte 4,089
        Put(file, NodeAt(0) + 4090, {0x81, 'b'});
    }
    Put(file, NodeAt(1) - 4, Bits("1 00 0000000000000000 11111110"));
    return file;
}

// Counts the reads, and from `failAt` on refuses them, or only at `failAt`.
struct ReadWatch {
    static Status Ask(uintptr_t data, ErrorRecord*) {
        auto& watch = *reinterpret_cast<ReadWatch*>(data);
        ++watch.reads;
        const bool refused = watch.once ? watch.reads == watch.failAt : watch.reads >= watch.failAt;
        return refused ? watch.code : kOk;
    }

    int reads = 0;
    int failAt = INT32_MAX;
    Status code = kFtsInterrupted;
    bool once = false;
};

TEST(IndexFormat, OneLeafIsSearchedWithoutFurtherReads) {
    ReadWatch watch;
    TestIndex index(OneLeafIndex(), ReadWatch::Ask, reinterpret_cast<uintptr_t>(&watch));
    const HitListPtr cats = index.Search("cat");
    EXPECT_EQ(FtsHitListIndexCount(cats.get()), 42u);
    ASSERT_EQ(TopicsOf(cats.get()), (TopicNumbers{3, 5}));
    EXPECT_EQ(OccurrencesOf(cats.get(), 0), (Hits{{10, 3}, {40, 3}}));
    EXPECT_EQ(OccurrencesOf(index.Search("\"cat cats\"").get(), 0), (Hits{{33, 4}, {38, 4}}));
    EXPECT_EQ(index.Topics("VFLD 7 cat*"), TopicNumbers{5});
    EXPECT_EQ(index.Topics("VFLD 7 cat"), TopicNumbers{});
    EXPECT_EQ(index.Topics("cat", kSearchWeighted), (TopicNumbers{5, 3}));
    EXPECT_EQ(watch.reads, 2);
}

TEST(IndexFormat, TheRootLeafIsReadToTheEndOfItsNode) {
    for (const uint16_t version : {7, 8}) {
        SCOPED_TRACE(version);
        const size_t count = version == 8 ? 32'645 : 32'669;
        ReadWatch watch;
        TestIndex index(RootLeafToItsLastByte(version), ReadWatch::Ask,
                        reinterpret_cast<uintptr_t>(&watch));
        EXPECT_EQ(index.Topics("b"), TopicNumbers{7});
        EXPECT_EQ(index.Topics("a AND b"), TopicNumbers{7});
        EXPECT_EQ(index.Topics("*b"), TopicNumbers{7});
        const TopicNumbers all = index.Topics("?");
        ASSERT_EQ(all.size(), count);
        EXPECT_EQ(all.back(), static_cast<int32_t>(count - 1));
        EXPECT_EQ(watch.reads, 2);
    }
}

TEST(IndexFormat, AnEntryRunsOnIntoTheNextLeaf) {
    TestIndex index(TwoLevelIndex());
    EXPECT_EQ(index.Topics("ant"), (TopicNumbers{4, 7}));
    EXPECT_EQ(index.Topics("ape"), TopicNumbers{1});
    EXPECT_EQ(index.Topics("*e"), TopicNumbers{1});
    EXPECT_EQ(index.Topics("a* NOT ape"), (TopicNumbers{4, 7}));
    EXPECT_EQ(index.Topics("zebra"), TopicNumbers{});

    // The last word runs on through leaves where no entry begins, and nothing comes after it.
    IndexWriter writer;
    for (int32_t topic = 0; topic < 20'000; ++topic) writer.AddText(topic, topic < 10 ? "a" : "b");
    TestIndex leaves(writer.Build());
    EXPECT_EQ(leaves.Topics("c"), TopicNumbers{});
    EXPECT_EQ(leaves.Topics("b").size(), 19'990u);
}

TEST(IndexFormat, DamageGivesACode) {
    const struct {
        const char* what;
        Bytes (*file)();
        size_t offset;
        Bytes bytes;
        Status code = kFtsInconsistent;
    } cases[] = {
        {"first word", OneLeafIndex, 0, {1}, kFtsBadVersion},
        {"version", OneLeafIndex, 2, {9}, kFtsBadVersion},
        {"root beyond the file", OneLeafIndex, 14, {1}},
        {"no levels", OneLeafIndex, 18, {0}},
        {"endless levels", TwoLevelIndex, 18, {0xFF, 0x7F}},
        {"unknown coder", OneLeafIndex, 24, {3}},
        {"coder too wide", OneLeafIndex, 31, {32}},
        {"first entry beyond the node", OneLeafIndex, NodeAt(0), {1, 0x10}},
        {"prefix of no word", OneLeafIndex, NodeAt(0) + 2, {0x93}},
        {"entry longer than its leaf", OneLeafIndex, NodeAt(0) + 6, {0x90, 0}},
        {"entry shorter than its head", OneLeafIndex, NodeAt(0) + 6, {1}},
        {"prefix of no word in a branch", TwoLevelIndex, NodeAt(2) + 2, {0x93}},
        {"child beyond the file", TwoLevelIndex, NodeAt(2) + 6, {9}},
        {"bits past the last leaf", TwoLevelIndex, NodeAt(1) - 4, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"leaves in a circle", TwoLevelIndex, NodeAt(2) - 4, {0, 0, 0, 0}}};
    for (const auto& damage : cases) {
        Bytes file = damage.file();
        Put(file, damage.offset, damage.bytes);
        TestIndex index(file);
        EXPECT_FALSE(index.Search("*t")) << damage.what;
        EXPECT_EQ(index.error.code, damage.code) << damage.what;
    }
}

TEST(IndexFormat, TheAbortCallbackEndsASearchWithOrWithoutItsResult) {
    ReadWatch watch;
    TestIndex index(TwoLevelIndex(), ReadWatch::Ask, reinterpret_cast<uintptr_t>(&watch));
    watch = {.failAt = 2};
    EXPECT_EQ(index.Topics("ape OR ant"), TopicNumbers{1});
    EXPECT_EQ(index.error.code, kFtsInterrupted);

    watch = {.failAt = 2, .code = 77};
    EXPECT_FALSE(index.Search("ape OR ant"));
    EXPECT_EQ(index.error.code, 77);

    // The second operand is not even read.
    watch = {.failAt = 2};
    EXPECT_EQ(index.Topics("apa AND ant"), TopicNumbers{});
    EXPECT_EQ(index.error.code, kOk);
}

// A host that stops a search once, at any of its reads, ends it there: it is asked nothing more,
// and the search gives what it has with 2008, whatever kind of chain it was reading.
TEST(IndexFormat, AStopFromTheHostEndsEveryKindOfChainThere) {
    const Bytes file =
        IndexOfTexts({"cat dog", "cat", "dog fish", "cat dog fish", "ant bee", "elk emu"},
                     {.maxEntriesPerNode = 2});
    for (const char* query : {"cat AND dog", "cat NOT fish", "\"cat dog\"", "cat NEAR dog",
                              "dog AND cat NOT fish", "fish NEAR \"cat dog\" AND dog"}) {
        int reads = 0;  // of the whole search
        {
            ReadWatch watch;
            TestIndex index(file, ReadWatch::Ask, reinterpret_cast<uintptr_t>(&watch));
            watch = {};
            index.Topics(query);
            reads = watch.reads;
        }
        ASSERT_GT(reads, 1) << query;
        for (int stop = 1; stop <= reads; ++stop) {
            ReadWatch watch;
            TestIndex index(file, ReadWatch::Ask, reinterpret_cast<uintptr_t>(&watch));
            watch = {.failAt = stop, .once = true};
            const HitListPtr list = index.Search(query);
            ASSERT_TRUE(list) << query << " stopped at read " << stop;
            EXPECT_EQ(index.error.code, kFtsInterrupted) << query << " stopped at read " << stop;
            EXPECT_EQ(watch.reads, stop) << query << " stopped at read " << stop;
            if (stop == 1) {
                EXPECT_EQ(TopicsOf(list.get()), TopicNumbers{}) << query;
            }
        }
    }
}

// Stopped while it reads what a NOT removes, a search gives the list that the NOT was thinning, as
// it stood, and never the topics or words that the query leaves out. "cow" fills topics 0 to 999
// and runs into a second leaf, "cat" 1,000 to 2,499, and "dog" 1,500 to 2,499, after "cat".
TEST(IndexFormat, AStopInsideWhatANotRemovesNeverGivesWhatItRemoves) {
    IndexWriter writer;
    for (int32_t topic = 0; topic < 2'500; ++topic)
        writer.AddText(topic, topic < 1'000 ? "cow" : topic < 1'500 ? "cat" : "cat dog");
    const Bytes file = writer.Build();
    const struct {
        const char* query;
        bool dogCounts;  // stands under no NOT
    } cases[] = {{"cat NOT cow", false},          {"ca* NOT cow", false},
                 {"\"cat\" NOT cow", false},      {"cat OR dog NOT cow", true},
                 {"cat NOT (dog OR cow)", false}, {"(cat NOT cow) OR dog", true},
                 {"cat NOT cow* NOT dog", false}, {"cat NOT (cow NOT cat)", false},
                 {"cat NOT \"cat dog\"", false}};
    for (const auto& [query, dogCounts] : cases) {
        const bool dogs = dogCounts;
        for (int stop = 1;; ++stop) {
            const std::string what =
                std::string(query) + " stopped at read " + std::to_string(stop);
            ReadWatch watch;
            TestIndex index(file, ReadWatch::Ask, reinterpret_cast<uintptr_t>(&watch));
            watch = {.failAt = stop, .once = true};
            const HitListPtr list = index.Search(query);
            ASSERT_TRUE(list) << what;
            if (index.error.code == kOk) break;
            EXPECT_EQ(index.error.code, kFtsInterrupted) << what;
            EXPECT_EQ(watch.reads, stop) << what;
            const TopicNumbers topics = TopicsOf(list.get());
            size_t wrong = 0;
            for (uint32_t hit = 0; hit < topics.size(); ++hit) {
                const Hits hits = OccurrencesOf(list.get(), hit);
                wrong += topics[hit] < 1'000 || hits.empty() ||
                         std::any_of(hits.begin(), hits.end(), [&](const HitOccurrence& hit) {
                             return hit.offset != 0 && !(dogs && hit.offset == 4);
                         });
            }
            EXPECT_EQ(wrong, 0u) << what << ", of " << topics.size() << " topics";
        }
    }
}

// A host may answer with any 16-bit code. Every code but 2008 fails the read with it, and the
// search with it, and nothing more is read.
TEST(IndexFormat, EveryCodeOfTheHostFailsTheSearchAtItsRead) {
    IndexWriter writer({.maxEntriesPerNode = 3});
    for (int32_t topic = 0; topic < 20; ++topic)
        writer.AddText(topic,
                       "cat w" + std::to_string(topic) + (topic == 3 || topic == 7 ? " dog" : ""));
    const Bytes file = writer.Build();
    for (const char* query : {"d*g AND cat", "cat AND dog", "\"cat w3\" NEAR dog", "cat NOT dog"}) {
        for (const Status code : {static_cast<Status>(0xF828), Status{77}, Status{-1},
                                  Status{INT16_MIN}, Status{INT16_MAX}, kFtsInconsistent}) {
            for (int stop = 1;; ++stop) {
                ReadWatch watch;
                TestIndex index(file, ReadWatch::Ask, reinterpret_cast<uintptr_t>(&watch));
                watch = {.failAt = stop, .code = code, .once = true};
                const HitListPtr list = index.Search(query);
                if (watch.reads < stop) break;
                const std::string what = std::string(query) + ", " + std::to_string(code) +
                                         " at read " + std::to_string(stop);
                EXPECT_FALSE(list) << what;
                EXPECT_EQ(index.error.code, code) << what;
                EXPECT_EQ(watch.reads, stop) << what;
            }
        }
    }
}

// The opening reads the header and the root. A host's code at either fails the opening with it, as
// it fails any later read, and a file too short for them is damage.
TEST(IndexFormat, EveryCodeOfTheHostFailsTheOpeningAtItsRead) {
    for (const auto file : {OneLeafIndex, TwoLevelIndex}) {
        const TestIndex unstopped(file());
        const std::string path = unstopped.folder.File("index");
        for (const Status code : {kFtsInterrupted, static_cast<Status>(0xF828), Status{77},
                                  Status{-1}, Status{INT16_MIN}, Status{INT16_MAX}}) {
            for (int stop = 1;; ++stop) {
                ReadWatch watch{.failAt = stop, .code = code, .once = true};
                ErrorRecord error;
                const FtsIndexPtr index = FtsOpenIndex(nullptr, path, ReadWatch::Ask,
                                                       reinterpret_cast<uintptr_t>(&watch), &error);
                if (watch.reads < stop) {
                    EXPECT_TRUE(index);
                    EXPECT_EQ(stop, 3) << "the opening reads more than the header and the root";
                    break;
                }
                const std::string what = std::to_string(code) + " at read " + std::to_string(stop);
                EXPECT_FALSE(index) << what;
                EXPECT_EQ(error.code, code) << what;
                EXPECT_EQ(watch.reads, stop) << what;
            }
        }
        for (const size_t length : {size_t{0}, size_t{30}, NodeAt(0), NodeAt(1) - 1}) {
            const Bytes whole = file();
            const TestIndex cut(ByteSpan(whole).first(std::min(length, whole.size())));
            EXPECT_FALSE(cut.index) << length;
            EXPECT_EQ(cut.error.code, kFtsInconsistent) << length;
        }
    }
}

// A leaf that an open index has read before comes from memory, but the host is still asked.
TEST(IndexFormat, TheAbortCallbackStopsASearchThroughLeavesReadBefore) {
    ReadWatch watch;
    TestIndex index(TwoLevelIndex(), ReadWatch::Ask, reinterpret_cast<uintptr_t>(&watch));
    EXPECT_EQ(index.Topics("ant"), (TopicNumbers{4, 7}));
    watch = {.failAt = 1, .code = 77};
    EXPECT_FALSE(index.Search("ant"));
    EXPECT_EQ(index.error.code, 77);
    watch = {};
    EXPECT_EQ(index.Topics("ant"), (TopicNumbers{4, 7}));
}

// A word in each of many topics, whose lengths change in runs that cross the waypoints.
TEST(IndexFormat, LaterSearchesJumpThroughAFrequentWordAndFindTheSame) {
    constexpr int32_t kTopics = 12'000;
    const auto lengthIn = [](int32_t topic) { return static_cast<uint8_t>(1 + topic / 13 % 5); };
    // Around a waypoint, at the start of the entry and at its end.
    const TopicNumbers rare = {0, 7, 8, 15, 5'000, 5'023, kTopics - 1};
    for (const uint16_t version : {7, 8}) {
        IndexWriter writer({.version = version});
        for (int32_t topic = 0; topic < kTopics; ++topic) {
            for (const uint32_t offset : {0, 10})
                writer.AddWord(topic, "the", lengthIn(topic), {.offset = offset + topic});
        }
        for (const int32_t topic : rare) writer.AddText(topic, "end", {.offset = 20'000});
        writer.AddText(15, "thy", {.offset = 30'000});
        ReadWatch watch;
        TestIndex index(writer.Build(), ReadWatch::Ask, reinterpret_cast<uintptr_t>(&watch));

        // The first search leaves off early, so that the next one has to go on from there.
        EXPECT_EQ(index.Topics("thy AND the"), TopicNumbers{15});
        std::vector<int> reads;
        for (int round = 0; round < 2; ++round) {
            watch = {};
            const HitListPtr list = index.Search("\"the end\"");
            reads.push_back(watch.reads);
            ASSERT_EQ(TopicsOf(list.get()), rare);
            for (uint32_t hit = 0; hit < rare.size(); ++hit) {
                EXPECT_EQ(OccurrencesOf(list.get(), hit),
                          (Hits{{rare[hit] + 10u, lengthIn(rare[hit])}, {20'000, 3}}));
            }
        }
        EXPECT_LT(reads[1], reads[0] / 2);
        // These must get past the end of the long entry, to the one behind it.
        EXPECT_EQ(index.Topics("end AND t?y"), TopicNumbers{15});
        EXPECT_EQ(OccurrencesOf(index.Search("end AND th*").get(), 3).size(), 4u);
    }
}

// "the" is in every topic and fills many leaves; "end" is in two topics, far apart, and "thy" in
// one. A chain that needs all three reads little more of "the" than that one topic needs. Each
// search has an index of its own, so that none jumps by the waypoints of another.
TEST(IndexFormat, AChainOfOperatorsStartsFromItsRarestWord) {
    IndexWriter writer;
    for (int32_t topic = 0; topic < 12'000; ++topic) writer.AddText(topic, "the the the the the");
    for (const int32_t topic : {15, 11'000}) writer.AddText(topic, "end");
    writer.AddText(15, "thy");
    const Bytes file = writer.Build();
    const auto readsOf = [&](const char* query, size_t topics) {
        ReadWatch watch;
        TestIndex index(file, ReadWatch::Ask, reinterpret_cast<uintptr_t>(&watch));
        watch = {};
        EXPECT_EQ(index.Topics(query).size(), topics) << query;
        return watch.reads;
    };
    const int wholeWord = readsOf("the", 12'000);
    for (const char* query :
         {"the AND end AND thy", "\"the end\" NEAR thy", "the NOT thee AND thy"})
        EXPECT_LT(readsOf(query, 1) * 4, wholeWord) << query;
    // A word that a chain needs again and again is read once.
    for (const char* query : {"\"the the the the\"", "the NEAR the NEAR the NEAR the"})
        EXPECT_LT(readsOf(query, 12'000), wholeWord * 3 / 2) << query;
}

// "cat" and w00 to w29, in topics 0 to 29 and fields 1 and 2, three entries a node: leaves 0 to 10,
// then branches 11 to 14, 15 and 16, and the root, 17.
Bytes IndexOfFourLevels(bool fields) {
    IndexOptions options{.maxEntriesPerNode = 3};
    if (fields) options.contents |= kIndexFields;
    IndexWriter writer(options);
    for (int32_t topic = 0; topic < 30; ++topic) {
        const std::string number = std::to_string(100 + topic).substr(1);
        writer.AddText(topic, "cat w" + number, {.field = 1 + static_cast<uint32_t>(topic % 2)});
    }
    Bytes file = writer.Build();
    EXPECT_EQ(file.size(), NodeAt(18));
    EXPECT_EQ(ByteReader(ByteSpan(file).subspan(14)).I32(), 17);  // the root
    EXPECT_EQ(ByteReader(ByteSpan(file).subspan(18)).I16(), 4);   // levels
    return file;
}

// The nodes that the chain of leaves from node 0 does not reach.
std::vector<size_t> BranchesOf(ByteSpan file) {
    std::vector<bool> leaf((file.size() - NodeAt(0)) / kIndexNodeSize);
    for (int32_t node = 0; node >= 0 && !leaf[node];) {
        leaf[node] = true;
        node = ByteReader(file.subspan(NodeAt(node) + kLeafLinkOffset)).I32();
    }
    std::vector<size_t> branches;
    for (size_t node = 0; node < leaf.size(); ++node) {
        if (!leaf[node]) branches.push_back(node);
    }
    return branches;
}

TEST(IndexFormat, AZeroedBranchGivesACode) {
    const Bytes file = IndexOfFourLevels(/*fields=*/true);
    EXPECT_EQ(BranchesOf(file), (std::vector<size_t>{11, 12, 13, 14, 15, 16, 17}));
    for (const size_t node : {11, 15, 17}) {
        Bytes damaged = file;
        std::fill_n(damaged.begin() + NodeAt(node), kIndexNodeSize, 0);
        TestIndex index(damaged);
        EXPECT_FALSE(index.Search("cat")) << node;
        EXPECT_EQ(index.error.code, kFtsInconsistent) << node;
    }
}

// The topics of a list, and their occurrences.
using Found = std::pair<TopicNumbers, std::vector<Hits>>;

Found FoundIn(HitList* list) {
    Found found{TopicsOf(list), {}};
    for (uint32_t hit = 0; hit < found.first.size(); ++hit)
        found.second.push_back(OccurrencesOf(list, hit));
    return found;
}

// Each branch of every level zeroed, with every byte turned over, and cut short at each of its
// bytes, with or without a mark that its entries end there. Every search must then fail with 2022
// or find what it finds in the sound index.
TEST(IndexFormat, ADamagedBranchGivesACodeOrTheWholeResult) {
    std::vector<std::string> queries = {"cat", "VFLD 1 cat", "VFLD 2 cat", "w*",
                                        "*9",  "w1?",        "c?t",        "cat AND w17"};
    for (int32_t topic = 0; topic < 30; ++topic)
        queries.push_back("w" + std::to_string(100 + topic).substr(1));
    for (const bool fields : {false, true}) {
        const Bytes file = IndexOfFourLevels(fields);
        std::vector<Found> sound;
        {
            TestIndex index(file);
            for (const std::string& query : queries) {
                sound.push_back(FoundIn(index.Search(query).get()));
                ASSERT_FALSE(sound.back().first.empty()) << query;
            }
        }
        for (const size_t node : BranchesOf(file)) {
            const ByteSpan bytes = ByteSpan(file).subspan(NodeAt(node), kIndexNodeSize);
            const size_t used = bytes.size() - (std::find_if(bytes.rbegin(), bytes.rend(),
                                                             [](uint8_t b) { return b != 0; }) -
                                                bytes.rbegin());
            std::vector<std::pair<std::string, Bytes>> damages;
            damages.emplace_back("zeroed", Bytes(kIndexNodeSize));
            Bytes turned(bytes.begin(), bytes.end());
            for (uint8_t& byte : turned) byte = ~byte;
            damages.emplace_back("turned over", turned);
            for (size_t cut = 0; cut < used; ++cut) {
                Bytes cutShort(bytes.begin(), bytes.end());
                std::fill(cutShort.begin() + cut, cutShort.end(), 0);
                damages.emplace_back("cut at " + std::to_string(cut), cutShort);
                if (cut < kNodeDataStart) continue;
                cutShort[cut] = kEndOfEntries;
                damages.emplace_back("ended at " + std::to_string(cut), cutShort);
            }
            for (const auto& [how, nodeBytes] : damages) {
                Bytes damaged = file;
                Put(damaged, NodeAt(node), nodeBytes);
                TestIndex index(damaged);
                for (size_t query = 0; query < queries.size(); ++query) {
                    const std::string what = "fields " + std::to_string(fields) + ", node " +
                                             std::to_string(node) + " " + how + ": " +
                                             queries[query];
                    const HitListPtr list = index.Search(queries[query]);
                    if (!list) {
                        EXPECT_EQ(index.error.code, kFtsInconsistent) << what;
                        continue;
                    }
                    EXPECT_EQ(FoundIn(list.get()), sound[query]) << what;
                }
            }
        }
    }
}

// Codes of every length: within one 64-bit load, just beyond it, and far beyond it.
TEST(IndexFormat, OffsetsOfEveryWidthSurviveTheirCoder) {
    using Kind = Coder::Kind;
    for (const Coder coder : {Coder{Kind::kExponential, 0},
                              {Kind::kExponential, 9},
                              {Kind::kExponential, 31},
                              {Kind::kFixed, 31}}) {
        IndexOptions options;
        options.coders.offsetStep = coder;
        IndexWriter writer(options);
        for (int32_t width = 1; width <= 32; ++width)
            writer.AddWord(width, "a", 1, {.offset = 0xB6DB6DB7 >> (32 - width)});
        const HitListPtr list = TestIndex(writer.Build()).Search("a");
        for (uint32_t hit = 0; hit < 32; ++hit)
            EXPECT_EQ(OccurrencesOf(list.get(), hit), (Hits{{0xB6DB6DB7 >> (31 - hit), 1}}))
                << int{coder.parameter};
    }
}

// Each filler size puts the ends of the entries at other places around the end of the first leaf.
TEST(IndexFormat, WrittenEntriesMayEndAnywhereNearTheEndOfALeaf) {
    const std::string longWord(200, 'z');
    for (const uint16_t version : {7, 8}) {
        for (int32_t filler = 4030; filler < 4095; ++filler) {
            IndexWriter writer({.version = version, .contents = 0, .topicStepCoder = Coder{}});
            writer.AddText(filler * 8, "a");
            // Alone, the entry fills the root, which is read to the end of its node.
            ASSERT_EQ(TestIndex(writer.Build()).Topics("?"), TopicNumbers{filler * 8}) << filler;
            writer.AddText(1,
                           "abcdefg abcdefghijklmnopqrstuv b " + longWord + ' ' + longWord + 'z');
            TestIndex index(writer.Build());
            ASSERT_EQ(index.Topics("a"), TopicNumbers{filler * 8});
            ASSERT_EQ(index.Topics("abcdefg *uv b " + longWord + 'z'), TopicNumbers{1}) << filler;
        }
    }
}

}  // namespace
