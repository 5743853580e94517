/*
 * Checks the life of a title handle and the questions that can be asked of it: opening and
 * sharing, refusing stale handles and damaged files, finding topics, and reading properties,
 * system records, fonts and breaker tables. The tests write small titles with TitleBuilder, often
 * with one internal file replaced, and compare the answers with the places that the builder
 * recorded. Ask wraps TitleGetInfo so that a case can check the result and the buffer together.
 */
#include "engine/title/title.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "engine/common/fts_status.h"
#include "engine/common/hash.h"
#include "engine/title/system_file.h"
#include "engine/title/title_address.h"
#include "engine/title/title_info.h"
#include "engine/title/title_search.h"
#include "engine/title/topic.h"
#include "support/test_title.h"

namespace {

using namespace titlebuilder;
using namespace std::string_literals;

const Bytes kSystemHeader = {0x6C, 0x03, 27, 0, 9, 9, 9, 9, 9, 9, 0, 0};

// Each successful call adds a use of the title, which the caller must give back with TitleClose or
// a TitlePtr.
TitleRecord* Open(std::string_view path) { return TitleOpen(path, nullptr, 0, true); }

TitleBuilder ThreeTopics() {
    TitleBuilder builder;
    builder.AddTopic("Baker", "baker").Add("Bakes.");
    builder.AddTopic("Nurse", "075.1").Add("Cares.").Anchor("duties").Add("Duties.");
    builder.AddTopic(std::string(200, 'L')).Add("Long.");
    return builder;
}

// The result of TitleGetInfo, and the text that it left in a buffer that held "?".
using Answer = std::pair<intptr_t, std::string>;
// The rest of the buffer is zero, so "?" in an answer means that no text was written, while ""
// means that an empty text was.
Answer Ask(const TestTitle& title, int32_t code, int32_t argument) {
    std::array<char, 400> buffer{'?'};
    const intptr_t result = TitleGetInfo(title.Get(), code, argument, buffer);
    return {result, buffer.data()};
}

TEST(Title, IsSharedWithinAThreadUntilItsLastClose) {
    const TempDir folder;
    ThreeTopics().Write(folder.File("JOBS.T14"));
    TitleRecord* title = Open(folder.File("JOBS"));
    ASSERT_TRUE(title);
    // The extension may be left out and case does not matter, so both names lead to one handle,
    // now open twice. It therefore survives the first TitleClose below and ends with the second.
    EXPECT_EQ(Open(folder.File("jobs.t14")), title);
    std::thread([&] {
        const TitlePtr own(Open(folder.File("JOBS")));
        EXPECT_TRUE(own && own.get() != title);
    }).join();

    TitleClose(title);
    EXPECT_EQ(TitleTopicCount(title), 3);
    TitleClose(title);
    EXPECT_FALSE(TitleIsValid(title));
}

TEST(Title, RecognisesAClosedOrForeignHandleWithoutReadingIt) {
    // The temporary TestTitle is destroyed at the end of this statement, which leaves a pointer to
    // a title that is already closed.
    TitleRecord* closed = TestTitle(ThreeTopics()).Get();
    for (TitleRecord* title :
         {closed, reinterpret_cast<TitleRecord*>(64), static_cast<TitleRecord*>(nullptr)}) {
        Status code = kOk;
        std::string name;
        uint64_t time = 0;
        TopicInfo info;
        TitleClose(title);
        EXPECT_EQ(TitleGetInfo(title, kInfoFileSys, 0), -1);
        EXPECT_EQ(ContextToRecord(title, "baker"), kNoAddress);
        EXPECT_EQ(ContentsRecord(title), kNoAddress);
        EXPECT_FALSE(AddressToTopicTitle(title, 0));
        EXPECT_FALSE(TitleGetFileTime(title, time));
        EXPECT_FALSE(TopicFetch(title, 12, info, code));
        EXPECT_FALSE(TitleSearch(title, 0, "x", nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(TitleGetFontName(title, 0, name), kFtsBadArgument);
        EXPECT_EQ(TitleFindFontName(title, "Arial", code), -1);
    }
}

TEST(Title, DoesNotOpenWithoutSoundSystemTopicAndPhraseFiles) {
    // Raises one byte of a good header, then cuts the file or pads it with zeros. The cases show
    // that bytes 0 and 2 are checked and byte 4 is not, and that sizes from 12 to 65545 are
    // accepted.
    const auto changed = [](size_t position, size_t size) {
        Bytes file = kSystemHeader;
        ++file[position];
        file.resize(size);
        return std::optional{file};
    };
    const struct {
        const char* name;
        std::optional<Bytes> content;
        bool opens;
    } cases[] = {
        {"|SYSTEM", changed(4, 12), true},     {"|SYSTEM", changed(4, 65545), true},
        {"|SYSTEM", changed(4, 65546), false}, {"|SYSTEM", changed(4, 11), false},
        {"|SYSTEM", changed(0, 12), false},    {"|SYSTEM", changed(2, 12), false},
        {"|SYSTEM", std::nullopt, false},      {"|TOPIC", std::nullopt, false},
        {"|Phrases", Bytes{0, 8, 1}, false},   {"|FONT", std::nullopt, true},
    };
    const TempDir folder;
    for (const auto& test : cases) {
        TitleBuilder builder = ThreeTopics();
        test.content ? builder.AddFile(test.name, *test.content) : builder.OmitFile(test.name);
        builder.Write(folder.File("A.T14"));
        // The temporary TitlePtr closes the title at once. Left open, it would be shared with the
        // next case, which writes other content to the same path.
        EXPECT_EQ(TitlePtr(Open(folder.File("A.T14"))) != nullptr, test.opens) << &test - cases;
    }
    EXPECT_FALSE(Open(folder.File("MISSING")));
    EXPECT_FALSE(Open(""));
}

TEST(Title, ResolvesContextsTopicNumbersAndItsContents) {
    TitleBuilder builder = ThreeTopics();
    const TestTitle title(builder);
    const TopicPlace& nurse = title.Place(1);
    // A context's address is that of the topic header, but its record is the first one with text.
    // An anchor leads to the paragraph added after it, here the second of the body.
    EXPECT_EQ(ContextToAddress(title.Get(), "075.1"), nurse.header.text);
    EXPECT_EQ(ContextToRecord(title.Get(), "DUTIES"), nurse.body[1].record);
    EXPECT_EQ(ContextHashToRecord(title.Get(), HashName("075.1")), nurse.body[0].record);
    EXPECT_EQ(TopicNumberToRecord(title.Get(), 1), nurse.body[0].record);
    EXPECT_EQ(ContentsRecord(title.Get()), title.Place(0).body[0].record);
    EXPECT_EQ(ContextToRecord(title.Get(), "unknown"), kNoAddress);
    EXPECT_EQ(TopicNumberToRecord(title.Get(), 3), kNoAddress);
    EXPECT_EQ(TopicNumberToRecord(title.Get(), -1), kNoAddress);

    builder.SetContents(1);
    EXPECT_EQ(ContentsRecord(TestTitle(builder).Get()), nurse.body[0].record);
}

TEST(TitleInfo, AnswersItsPropertyCodes) {
    const TestTitle title(ThreeTopics());
    const TextAddress nurse = title.Place(1).header.text;
    const std::string path = TitlePath(title.Get());
    const auto pathSize = static_cast<int32_t>(path.size() + 1);
    EXPECT_TRUE(path.ends_with("TEST.T14"));

    // Code 106 takes the buffer size as its argument: one byte short of the path and its
    // terminator, it returns the size needed and writes nothing. Code 108 takes an index in the
    // upper 16 bits, so 3 << 16 asks for entry 3. Code 110 accepts any address inside a topic: one
    // before Nurse still gives Baker, and INT32_MAX gives the last topic. Titles are cut to 127
    // characters.
    const std::tuple<int32_t, int32_t, Answer> cases[] = {
        {11, 0, {3, "?"}},
        {11, 1, {-1, "?"}},
        {100, 0, {0, "?"}},
        {100, 1, {-1, "?"}},
        {101, 1, {nurse, "?"}},
        {102, 1, {5, "Nurse"}},
        {102, 2, {127, std::string(127, 'L')}},
        {102, 3, {-1, "?"}},
        {103, 0, {0, "?"}},
        {105, 0, {reinterpret_cast<intptr_t>(TitleFileSys(title.Get())), "?"}},
        {106, pathSize - 1, {pathSize, "?"}},
        {106, pathSize, {pathSize, path}},
        {106, 0x10000, {-1, "?"}},
        {108, 3 << 16, {6, "6 NEAR"}},
        {108, 7 << 16, {-1, "?"}},
        {109, 0, {7, "?"}},
        {110, nurse - 1, {0, "Baker"}},
        {110, nurse, {0, "Nurse"}},
        {110, INT32_MAX, {0, std::string(127, 'L')}},
        {110, -1, {-1, "?"}},
        {111, 0, {reinterpret_cast<intptr_t>(TitleFontTable(title.Get())), "?"}},
    };
    for (const auto& [code, argument, expected] : cases) {
        EXPECT_EQ(Ask(title, code, argument), expected) << code << " " << argument;
    }
    // A buffer too small for an operator's text still learns the whole text's length.
    std::array<char, 4> small{};
    EXPECT_EQ(TitleGetInfo(title.Get(), 108, 3 << 16, small), 6);
    EXPECT_STREQ(small.data(), "6 N");

    uint64_t time = 0;
    EXPECT_TRUE(TitleGetFileTime(title.Get(), time));
    EXPECT_GT(time, 0u);
}

TEST(TitleInfo, CopiesSystemRecordsByTagAndOccurrence) {
    ByteWriter file;
    file.Append(kSystemHeader);
    file.Append(Bytes{1, 0, 4, 0, 'J', 'o', 'b', 0});
    file.Append(Bytes{2, 0, 1, 0, 0});
    file.Append(Bytes{200, 0, 1, 0, 'a', 200, 0, 3, 0, 'x', 'y', 'z'});
    file.Append(Bytes{14, 0, 34, 0, 0, 0xFE}).Zeros(28).Text("main");
    // Announces 9 bytes but has only 3, so the lookup of tag 5 below must fail and not read past
    // the end.
    file.Append(Bytes{5, 0, 9, 0, 'c', 'u', 't'});
    TitleBuilder builder;
    builder.AddFile(kSystemFileName, file.View());
    const TestTitle title(builder);

    // A size of 0 returns the length without touching the buffer. With size 3, "xyz" is cut to
    // "xy" to leave room for the terminator, yet the result is still 3.
    const std::tuple<int32_t, uint16_t, uint16_t, Answer> cases[] = {
        {1, 0, 50, {4, "Job"}},    {1, 0, 0, {4, "?"}},    {2, 0, 50, {-1, ""}},
        {200, 1, 50, {3, "xyz"}},  {200, 1, 3, {3, "xy"}}, {200, 2, 50, {-1, "?"}},
        {14, 0, 50, {-2, "main"}}, {14, 0, 3, {-2, "ma"}}, {14, 1, 50, {0, "?"}},
        {5, 0, 50, {-1, "?"}},     {11, 0, 0, {0, "?"}},
    };
    for (const auto& [tag, occurrence, size, expected] : cases) {
        EXPECT_EQ(Ask(title, tag, TitleInfoArgument(occurrence, size)), expected) << tag;
    }
}

TEST(Title, NamesItsFaces) {
    TitleBuilder builder;
    builder.AddFont({.face = "Courier New"});
    const TestTitle title(builder);
    // This has to come before the name lookups: the maps are empty until then, and the same call
    // at the end gives two.
    EXPECT_TRUE(TitleGetCharMaps(title.Get()).empty());

    std::string name;
    Status code = kOk;
    EXPECT_EQ(TitleGetFontName(title.Get(), 1, name), kOk);
    EXPECT_EQ(name, "Courier New");
    EXPECT_EQ(TitleGetFontName(title.Get(), 2, name), 2001);
    // An unknown face gives 2, one past the last valid index, so callers must look at the code and
    // not only at the result.
    EXPECT_EQ(TitleFindFontName(title.Get(), "Symbol", code), 2);
    EXPECT_EQ(code, 2001);
    EXPECT_EQ(TitleFindFontName(title.Get(), "courier new", code), 1);
    EXPECT_EQ(code, kOk);
    EXPECT_EQ(TitleGetCharMaps(title.Get()).size(), 2u);
}

TEST(Title, BuildsItsBreakerTableOnlyFromSoundRecords) {
    const auto withBreaker = [](const std::string& record) {
        TitleBuilder builder({.stopWords = {"the"}});
        builder.AddSystemRecord(kTagBreaker, AsBytes(record));
        return TestTitle(builder);
    };
    // The fields are the slot, a name that is ignored, the breaker in any case and the stop list's
    // file. Slots that no record names stay empty.
    const TestTitle title = withBreaker("15 unused fbreakdate |TWSTOP ");
    const BreakerTable* table = TitleBreakerTable(title.Get());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->slots[15].breaker, FBreakDate);
    EXPECT_TRUE(FtsIsStopWord(*table->slots[15].stopList, "the"));
    EXPECT_TRUE(table->slots[15].charTable);
    EXPECT_FALSE(table->slots[0].breaker);

    // Slot 15 is the last, so 16 and -1 are refused. 4294967296 is 2^32, which would pass as slot
    // 0 if it were cut to 32 bits.
    for (const std::string& record :
         {"16 x FBreakWords  "s, "-1 x FBreakWords  "s, "4294967296 x FBreakWords  "s,
          "0 x FBreakNothing  "s, "0 x FBreakWords |MISSING "s, "0"s}) {
        EXPECT_EQ(TitleGetInfo(withBreaker(record).Get(), kInfoBreakerTable, 0), 0) << record;
    }
}

}  // namespace
