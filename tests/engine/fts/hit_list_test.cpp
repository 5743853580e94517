// Hit lists on disk, and the highlights made from them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/adt/group.h"
#include "engine/fts/search/hilite.h"
#include "engine/fts/search/hit_set.h"
#include "engine/os/write_fault.h"
#include "support/test_index.h"

namespace {

#ifdef _WIN32
constexpr char kTempVariable[] = "TMP";
void SetTempFolder(const std::string& folder) { _putenv_s(kTempVariable, folder.c_str()); }
#else
constexpr char kTempVariable[] = "TMPDIR";
// An empty folder stands for a variable that was not set. Here it has to be removed explicitly,
// since setenv would leave it present but empty; _putenv_s removes it by itself.
void SetTempFolder(const std::string& folder) {
    folder.empty() ? unsetenv(kTempVariable) : setenv(kTempVariable, folder.c_str(), 1);
}
#endif

// Topic n holds the word n + 1 times, so that both files span several buffers.
Bytes GrowingTopics() {
    IndexWriter writer;
    std::string text;
    // The text keeps growing in the loop, so topic 119 has 120 words and the whole index 7,260
    // occurrences.
    for (int32_t topic = 0; topic < 120; ++topic) writer.AddText(topic, text += "word ");
    return writer.Build();
}

// Gives the engine a temporary folder of its own, with a long path.
class Spilling : public testing::Test {
protected:
    // The spill folder lies within the index's own temporary folder, which exists by now because
    // members are built before this body runs.
    Spilling() {
        if (const char* folder = std::getenv(kTempVariable)) usualFolder = folder;
        std::filesystem::create_directory(spillFolder);
        SetTempFolder(spillFolder);
    }

    // The lists of the test body are gone by now, so files that remain were left behind. The
    // folder itself still exists until the members are destroyed.
    ~Spilling() override {
        SetTempFolder(usualFolder);
        EXPECT_EQ(SpillFiles(), 0u);
    }

    size_t SpillFiles() const { return ListFolder(spillFolder).size(); }

    TestIndex index{GrowingTopics()};
    const std::string spillFolder = index.folder.File(std::string(100, 'f'));
    std::string usualFolder;
};

TEST_F(Spilling, AListReadsTheSameFromDisk) {
    // The flag keeps the list off the disk. Without it the search writes two files.
    const HitListPtr inMemory = index.Search("word", kSearchInMemory);
    EXPECT_EQ(SpillFiles(), 0u);
    const HitListPtr spilled = index.Search("word", 0);
    EXPECT_EQ(SpillFiles(), 2u);

    EXPECT_EQ(TopicsOf(spilled.get()), TopicsOf(inMemory.get()));
    // The hits are read out of order, so the buffers have to move backwards as well as forwards.
    for (const uint32_t hit : {119, 0, 1, 60})
        EXPECT_EQ(OccurrencesOf(spilled.get(), hit), OccurrencesOf(inMemory.get(), hit));

    HitTopic topic;
    HitOccurrence occurrence;
    EXPECT_EQ(FtsHitListGetTopic(spilled.get(), 120, topic), kFtsBadArgument);
    // Finding a topic by number works in memory but is refused for a list on disk. Topic 6 has
    // seven occurrences, so index 6 is the last valid one.
    EXPECT_EQ(FtsHitListFindTopic(spilled.get(), 6, topic), kFtsBadArgument);
    EXPECT_EQ(FtsHitListFindTopic(inMemory.get(), 6, topic), kOk);
    EXPECT_EQ(FtsHitListGetHits(inMemory.get(), topic, 6, occurrence), kOk);
    EXPECT_EQ(FtsHitListGetHits(inMemory.get(), topic, 7, occurrence), kFtsBadArgument);
}

TEST_F(Spilling, ALimitKeepsTheFirstTopics) {
    const HitListPtr list = index.Search("word", kSearchInMemory);
    EXPECT_EQ(FtsHitListSpill(list.get(), 65'536), kFtsBadArgument);
    EXPECT_EQ(FtsHitListSpill(list.get(), 2), kOk);
    // The first topics are those ranked highest, here the ones with the most words, not those with
    // the lowest numbers.
    EXPECT_EQ(TopicsOf(list.get()), (TopicNumbers{119, 118}));
}

TEST_F(Spilling, AFailureLeavesTheListInMemoryAndNoFile) {
    // Each round lets a later write fail, until a round ends without reaching its fault. That must
    // take more than two rounds, so at least two different writes have failed.
    for (int nth = 1;; ++nth) {
        const WriteFault fault(nth);
        const HitListPtr list = index.Search("word", 0);
        if (!fault.Fired()) {
            EXPECT_GT(nth, 2);
            break;
        }
        EXPECT_EQ(index.error.code, kFtsDiskFull);
        EXPECT_EQ(SpillFiles(), 0u);
        // A failed spill still returns a list, with its hits complete in memory.
        EXPECT_EQ(OccurrencesOf(list.get(), 0).size(), 120u);
    }
    const HitListPtr empty = index.Search("absent", 0);
    EXPECT_EQ(SpillFiles(), 0u);
}

TEST_F(Spilling, FilesGoWithTheLastReferenceToTheHighlights) {
    HilitePtr first = HiliteCreate(index.Search("word", 0));
    const HilitePtr second = HiliteShare(first.get());
    // The second handle still needs the files. The fixture's destructor checks that they go with
    // it.
    first.reset();
    EXPECT_EQ(SpillFiles(), 2u);
    EXPECT_EQ(HiliteTopicCount(second.get(), 9), 10);
}

TEST(Highlights, ComeByPositionForATopicOrAHit) {
    // Topic 9 gets its occurrences out of order, to show that highlights are sorted by position.
    // The other two sit on either side of the limit for copying: 5,040 is accepted and 5,041
    // refused.
    HitSet hits;
    hits.AddTopic(9, std::vector<Occurrence>{{.offset = 40, .length = 4},
                                             {.offset = 10, .length = 1},
                                             {.offset = 25, .length = 2}});
    hits.AddTopic(2, std::vector<Occurrence>(5041));
    hits.AddTopic(4, std::vector<Occurrence>(5040));
    const HilitePtr handle = HiliteCreate(FtsNewHitList(std::move(hits), 0));

    const auto array = HiliteCopyTopic(handle.get(), 9);
    EXPECT_EQ(array->entries, (std::vector<Highlight>{{10, 1}, {25, 2}, {40, 4}}));
    // The hit index follows the order of adding: topic 9 is 0, topic 2 is 1 and topic 4 is 2.
    EXPECT_EQ(HiliteCopyTopic(handle.get(), 4)->hitIndex, 2);
    EXPECT_EQ(HiliteGetEntry(handle.get(), 0, 1), 25);
    EXPECT_EQ(HiliteGetEntry(handle.get(), 0, 3), -1);
    EXPECT_EQ(HiliteTopicCount(handle.get(), 7), 0);
    EXPECT_FALSE(HiliteCopyTopic(handle.get(), 2));
    EXPECT_EQ(HiliteHitTopic(handle.get(), 1), 2);
    EXPECT_EQ(HiliteHitTopic(handle.get(), -1), -1);

    Status code = kOk;
    // Counting has no such limit, so the topic that could not be copied still reports its number.
    EXPECT_EQ(HiliteHitOccurrences(handle.get(), 1, code), 5041);
    EXPECT_EQ(HiliteHitOccurrences(nullptr, 0, code), -1);
    EXPECT_EQ(code, kErrBadArgument);

    // The group has room for topics 0 to 7. Topics 2 and 4 set their bits, while topic 9 lies
    // outside and is passed over without an error.
    const GroupPtr group = GroupNew(8, nullptr);
    EXPECT_EQ(HiliteToGroup(handle.get(), group.get()), kOk);
    EXPECT_EQ(group->bits, Bytes{0b1'0100});
    EXPECT_EQ(group->count, 2u);
}

}  // namespace
