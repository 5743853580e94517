/*
 * Checks how topic records are stored, found and read back, from single bytes up to whole titles
 * under each mix of compressions. A small topic file written out by hand fixes the format, and
 * copies of it with one field patched show which code each kind of damage gives. EveryCompression
 * builds a large random title and compares each record with the object it was made from. The
 * remaining tests set up layouts that are easy to get wrong, such as a header cut by a block end,
 * and check walking limits and the block cache.
 */
#include "engine/title/topic.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/fcmanage/record_chain.h"
#include "engine/fcmanage/record_reader.h"
#include "engine/title/title_address.h"
#include "engine/title/title_record.h"
#include "support/test_title.h"

namespace {

using namespace titlebuilder;
using namespace std::string_view_literals;

// One topic, "T" with the context "c", whose scrolling region is one paragraph that says "Hi".
// clang-format off
const Bytes kOneTopic = {
    0xFF, 0xFF, 0xFF, 0xFF,  12, 0, 0, 0,  12, 0, 0, 0,                          // block header
    64, 0, 0, 0,  3, 0, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF,  76, 0, 0, 0,  61, 0, 0, 0,  // record at 12
    2,  104, 0, 0, 0,                                                            // topic header
    7, 0, 0, 0,  8, 0, 0, 0,  0, 0, 0, 0,                                        // values, number
    0xFF, 0xFF, 0xFF, 0xFF,  76, 0, 0, 0,  116, 0, 0, 0,                         // regions, end
    0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
    'T', 0, 'c',
    40, 0, 0, 0,  5, 0, 0, 0,  12, 0, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF,  35, 0, 0, 0,  // record at 76
    32,  0x16, 0x80,  0x0A,                                        // text, 11 bytes, 5 positions
    0x00, 0x80,  0, 0, 0, 0,                                       // attributes
    0x80, 0, 0,  0x82,  0xFF,                                      // font 0, paragraph end, end
    0, 'H', 'i', 0, 0,
};
// clang-format on

TitleBuilder WithTopicFile(ByteSpan file) {
    TitleBuilder builder;
    builder.AddFile(kTopicFileName, file);
    return builder;
}

Bytes TopicFileOf(const TestTitle& title) {
    return FsReadWholeFile(*TitleFileSys(title.Get()), kTopicFileName).value();
}

TEST(TopicFile, IsReadAndWrittenInTheStoredFormat) {
    TitleBuilder builder;
    builder.AddTopic("T", "c").HeaderValues(7, 8).Add("Hi");
    // Compares the builder's output with the bytes above. The second half reads those bytes
    // without the builder's topic writer, so that an error made alike in writing and reading can't
    // go unnoticed.
    EXPECT_EQ(TopicFileOf(TestTitle(builder)), kOneTopic);

    const TestTitle title(WithTopicFile(kOneTopic));
    TopicInfo info;
    Status error = kErrBusy;
    // Address 12 is the topic header, but the fetch returns the first record with text, at 76. The
    // error starts as kErrBusy to prove that success sets it.
    const FcRecordPtr record = TopicFetch(title.Get(), 12, info, error);
    ASSERT_TRUE(record);
    EXPECT_EQ(error, kOk);
    EXPECT_EQ(std::tuple(record->previous, record->address, record->next, record->storedSize),
              std::tuple(12, 76, kNoAddress, 40));
    EXPECT_EQ(record->Object().size(), 15u);
    EXPECT_EQ(AsText(record->Text()), "\0Hi\0\0"sv);
    // The size is the sum of the stored sizes of the topic's text records, here 40, without the 64
    // bytes of the header record.
    EXPECT_EQ(std::tuple(info.size, info.title, info.context, info.current),
              std::tuple(40, "T", "c", 76));
    const TopicHeader& header = info.header;
    EXPECT_EQ(std::tuple(header.value1, header.value2, header.number), std::tuple(7, 8, 0));
    EXPECT_EQ(std::tuple(header.nonScrollRegion, header.scrollRegion, header.end),
              std::tuple(kNoAddress, 76, 116));
}

TEST(TopicFile, GivesACodeForEachKindOfDamage) {
    // Positions are byte offsets into kOneTopic. The record at 76 has its size at 76, its expanded
    // length at 80, its links at 84 and 88 and the offset of its text at 92. That offset counts
    // from the record's start, where a header of 20 bytes comes first, so 19 is too small, and 41
    // is past the record's 40 bytes. The record at 12 has the same layout, which puts its forward
    // link at 24.
    const struct {
        const char* fault;
        size_t position;
        int32_t value;
        Status expected;
    } cases[] = {
        {"first record past the block", 4, 4000, kErrReadFailed},
        {"a record that links to itself", 24, 12, kErrReadFailed},
        {"a link back that leads forward", 84, 76, kErrReadFailed},
        {"a link into a missing block", 24, 1 << 20, kErrReadFailed},
        {"a size beyond the file", 76, INT32_MAX, kErrReadFailed},
        {"a negative size", 76, INT32_MIN, kErrReadFailed},
        {"text before the object", 92, 19, kErrReadFailed},
        {"text inside the object header", 92, 21, kErrReadFailed},
        {"text after the record", 92, 41, kErrReadFailed},
        {"a huge expanded length", 80, INT32_MAX, kErrOutOfMemory},
        {"text that expands short of its length", 80, 1 << 20, kErrOutOfMemory},
        {"topic fields cut short", 28, 40, kErrReadFailed},
        {"no topic header", 32, 0x00800001, kErrReadFailed},
    };
    for (const auto& [fault, position, value, expected] : cases) {
        ByteWriter file;
        file.Append(kOneTopic).PatchU32(position, value);
        const TestTitle title(WithTopicFile(file.View()));
        TopicInfo info{.title = "untouched"};
        Status error = kOk;
        // Fetching 76 also needs the block header and the topic header record, so this one call
        // meets the damage in all three places. The info must stay as it was on failure.
        EXPECT_FALSE(TopicFetch(title.Get(), 76, info, error)) << fault;
        EXPECT_EQ(error, expected) << fault;
        EXPECT_EQ(info.title, "untouched") << fault;
    }
}

TEST(TopicFile, HasNothingAtAddressesOutsideItsRecords) {
    const TestTitle title(WithTopicFile(kOneTopic));
    TopicInfo info;
    Status error = kErrBusy;
    EXPECT_FALSE(TopicFetch(title.Get(), kNoAddress, info, error));
    // No address at all is a plain end and not an error, so callers have to check the record as
    // well as the code.
    EXPECT_EQ(error, kOk);
    for (const RecordAddress address : {MakeRecordAddress(1, 12), INT32_MAX, INT32_MIN}) {
        EXPECT_FALSE(TopicFetch(title.Get(), address, info, error));
        EXPECT_EQ(error, kErrReadFailed);
    }
    // 77 is one byte into a record. FcRead needs the exact start, whereas TopicFetch also takes an
    // address inside a record.
    EXPECT_FALSE(FcRead(title.Get()->topics, 77, error));
    EXPECT_EQ(error, kErrOutOfMemory);
    // The record has 5 text positions, numbered from 0, so 4 is the last that it holds.
    EXPECT_EQ(AddressToRecord(title.Get(), 4), 76);
    EXPECT_EQ(AddressToRecord(title.Get(), 5), kNoAddress);
}

// Records from a few bytes to several blocks, of text that compresses well, badly or not at all.
Object RandomRecord(std::mt19937& random) {
    const char* const words[] = {"nurse ", "welding ", "inspects ", "a ", "machine, ", "of "};
    // About one record in 40 may have up to 29999 characters and the others have at most 89. A
    // length of 0 is possible and gives an empty paragraph. The text may run over the length by
    // part of a word, because whole words are added.
    const size_t length = random() % 40 == 0 ? random() % 30000 : random() % 90;
    const unsigned kind = random() % 3;
    std::string text;
    while (text.size() < length) {
        // Kind 0 draws characters from 32 to 231, so no zero byte gets into the text. Kind 1 mixes
        // the words and kind 2 repeats "inspects ".
        text += kind == 0 ? std::string(1, static_cast<char>(' ' + random() % 200))
                          : words[kind == 1 ? random() % std::size(words) : 2];
    }
    return Paragraph(text);
}

class EveryCompression : public testing::TestWithParam<std::tuple<bool, bool>> {
protected:
    EveryCompression() {
        // The standard fixes the sequence of mt19937 for a given seed, so each run and each
        // platform builds the same title. An added or moved draw changes all the records after it.
        std::mt19937 random(1);
        for (int number = 0; number < 250; ++number) {
            Topic& topic = builder_.AddTopic("Inspects " + std::to_string(number),
                                             "topic_" + std::to_string(number));
            if (number % 3 == 0) topic.Heading(RandomRecord(random));
            for (unsigned n = random() % 12 + 1; n > 0; --n) topic.Add(RandomRecord(random));
            // The pointers lead into builder_, so they are good only as long as it keeps its
            // topics where they are.
            topics_.push_back(&topic);
        }
    }

    // Encodes the object again and compares it with what was read. The last text position must
    // lead back to this record, with that position as its offset, which would fail if a record's
    // count of positions were off by one. The object needs at least one position.
    static void ExpectRecord(TitleRecord* title, const FcRecord& record, const Object& object,
                             RecordPlace place) {
        const EncodedObject expected = EncodeObject(object);
        EXPECT_EQ(record.address, place.record);
        EXPECT_EQ(MakeTextAddress(RecordBlock(record.address), record.charOffset), place.text);
        EXPECT_TRUE(AsText(record.Object()) == AsText(expected.object));
        EXPECT_TRUE(AsText(record.Text()) == expected.text);
        const auto last = static_cast<int32_t>(object.positions.size() - 1);
        const TextToRecordResult found = FcTextToRecord(title->topics, place.text + last);
        EXPECT_EQ(std::pair(found.record, found.charOffset), std::pair(place.record, last));
    }

    // Initialised before the constructor's body runs, so the compression is set when the first
    // topic is added.
    TitleBuilder builder_{{.lz = std::get<0>(GetParam()), .phrases = std::get<1>(GetParam())}};
    std::vector<const Topic*> topics_;
};

INSTANTIATE_TEST_SUITE_P(, EveryCompression, testing::Combine(testing::Bool(), testing::Bool()));

TEST_P(EveryCompression, TopicsReadBackAsWritten) {
    const TestTitle title(builder_);
    for (int32_t number = 0; number < builder_.TopicCount(); ++number) {
        SCOPED_TRACE(number);
        const Topic& topic = *topics_[number];
        const TopicPlace& place = title.Place(number);
        TopicInfo info;
        Status error = kOk;
        FcRecordPtr record =
            TopicFetch(title.Get(), ContextToRecord(title.Get(), topic.context), info, error);
        EXPECT_EQ(std::tuple(info.header.number, info.title, info.context),
                  std::tuple(number, topic.title, topic.context));
        EXPECT_EQ(info.header.scrollRegion, place.body.front().record);

        int32_t size = 0;
        // The chain of records runs through the heading first and then the body, so one walk
        // checks both lists without a new fetch between them.
        for (const auto& [objects, places] :
             {std::pair{&topic.heading, &place.heading}, {&topic.body, &place.body}}) {
            for (size_t i = 0; i < objects->size(); ++i) {
                ASSERT_TRUE(record) << error;
                ExpectRecord(title.Get(), *record, (*objects)[i], (*places)[i]);
                size += record->storedSize;
                record =
                    RecordFetchAdjacent(*record, true, title.Get(), error, kNoAddress, kNoAddress);
            }
        }
        // The step after the last record returns null with this code, which shows that the walk
        // ended at the topic's end and not at a failed read.
        EXPECT_EQ(error, kErrNotFound);
        EXPECT_EQ(info.size, size);
    }
}

TEST_P(EveryCompression, AnyAddressLeadsToTheRecordThatHoldsIt) {
    const TestTitle title(builder_);
    const auto fetch = [&](RecordAddress address) {
        TopicInfo info;
        Status error = kOk;
        TopicFetch(title.Get(), address, info, error);
        return std::pair(info.header.number, info.current);
    };
    // Stops before the last topic, because the end of a topic's span is taken from the header of
    // the next one.
    for (int32_t number = 0; number + 1 < builder_.TopicCount(); ++number) {
        const TopicPlace& place = title.Place(number);
        const RecordAddress first = (place.heading.empty() ? place.body : place.heading)[0].record;
        EXPECT_EQ(fetch(place.header.record), std::pair(number, first));

        // The last record's span takes in every block that it runs through.
        const RecordAddress last = place.body.back().record;
        const RecordAddress end = title.Place(number + 1).header.record;
        // Goes down from the last address before the next header. Few of these are the start of a
        // record, yet each must lead back to the one that covers it.
        for (RecordAddress address = end - 1; address >= last; address -= 5000) {
            EXPECT_EQ(fetch(address), std::pair(number, last)) << address;
        }
    }
}

TEST(TopicFile, CompressionMakesItSmaller) {
    const auto size = [](TitleOptions options) {
        TitleBuilder builder(options);
        for (int i = 0; i < 100; ++i) builder.AddTopic("Job").Add("inspects welding machines");
        return TopicFileOf(TestTitle(builder)).size();
    };
    EXPECT_LT(size({.phrases = true}), size({}));
    EXPECT_LT(size({.lz = true}), size({}));
}

TEST(TopicFile, JoinsAnObjectHeaderThatABlockEndCuts) {
    for (size_t inFirstBlock = 0; inFirstBlock < 5; ++inFirstBlock) {
        // Puts the record so that its own header ends `inFirstBlock` bytes before the block does.
        // With 3, for example, three bytes of the object header are in the first block and the
        // rest in the next.
        const size_t start = kTopicBlockSize - kRecordHeaderSize - inFirstBlock;
        // The topic record takes 62 bytes: 61 before its strings, as in kOneTopic, and the
        // terminator of the empty title. The filler picture makes up the difference to `start`.
        const size_t overhead =
            12 + 62 + 20 + 4;  // The headers of block, topic, record and object.
        TitleBuilder builder;
        builder.AddTopic("")
            .Add(RawObject(ObjectType::kCountedPicture, Bytes(start - overhead)))
            .Add(std::string(300, 'x'))
            .Add("last");
        const TestTitle title(builder);
        const std::vector<RecordPlace>& body = title.Place(0).body;
        ASSERT_EQ(body[1].record, static_cast<RecordAddress>(start));
        // 300 letters take 303 positions, just as "Hi" takes 5, so offset 302 is the last of this
        // record and 303 the first of the next.
        EXPECT_EQ(AddressToRecord(title.Get(), body[1].text + 302), body[1].record);
        EXPECT_EQ(AddressToRecord(title.Get(), body[1].text + 303), body[2].record);
    }
}

TEST(TopicFile, BlockHeaderMayNameAnEarlierFirstRecordOrALaterTopic) {
    TitleBuilder builder;
    builder.AddTopic("first").Add(std::string(5000, 'x')).Add("tail");
    builder.AddTopic("second").Add("text");
    const TestTitle written(builder);
    const RecordPlace tail = written.Place(0).body[1];

    // In a block header, field 4 is the address of the first record and field 8 that of the topic
    // header. Both are patched in the second block: once to a record that starts in the block
    // before, once to the topic that follows. The lookup must find the tail's own topic either
    // way.
    for (const auto& [field, address] :
         {std::pair{4, written.Place(0).body[0].record}, {8, written.Place(1).header.record}}) {
        ByteWriter file;
        file.Append(TopicFileOf(written)).PatchU32(kTopicBlockSize + field, address);
        const TestTitle title(WithTopicFile(file.View()));
        TopicInfo info;
        Status error = kOk;
        TopicFetch(title.Get(), AddressToRecord(title.Get(), tail.text), info, error);
        EXPECT_EQ(std::tuple(info.title, info.current), std::tuple("first", tail.record)) << field;
    }
}

TEST(TopicFile, AdjacentRecordsStopAtTheGivenLimitsAndAtTheTopicHeader) {
    TitleBuilder builder;
    builder.AddTopic("before").Add("x");
    builder.AddTopic("", "context only").Heading("heading").Add("body");
    const TestTitle title(builder);
    const RecordAddress heading = title.Place(1).heading[0].record;
    const RecordAddress body = title.Place(1).body[0].record;

    // `first` bounds a step back and `end` a step forward, and -1 means no limit. With `end` at
    // the body, the step from the heading finds nothing, so `end` itself is excluded. With `first`
    // at the body, a step back from it finds nothing either. A step back from the heading would
    // reach the topic header, which is not a text record.
    const struct {
        RecordAddress from;
        bool forward;
        RecordAddress first, end, expected;
    } cases[] = {
        {heading, true, -1, -1, body},  {heading, true, -1, body, -1}, {heading, false, -1, -1, -1},
        {body, false, -1, -1, heading}, {body, false, body, -1, -1},   {body, true, -1, 0, -1},
    };
    for (const auto& [from, forward, first, end, expected] : cases) {
        TopicInfo info;
        Status error = kOk;
        const FcRecordPtr record = TopicFetch(title.Get(), from, info, error);
        EXPECT_EQ(std::pair(info.title, info.context),
                  std::pair(std::string(), std::string("context only")));
        const FcRecordPtr adjacent =
            RecordFetchAdjacent(*record, forward, title.Get(), error, first, end);
        EXPECT_EQ(adjacent ? adjacent->address : kNoAddress, expected);
        EXPECT_EQ(error, adjacent ? kOk : kErrNotFound);
    }
}

TEST(TopicFile, CacheReplacesTheSlotAfterTheOneUsedLast) {
    const TestTitle title(WithTopicFile(Bytes(5 * kTopicBlockSize)));
    TopicFile& topics = title.Get()->topics;
    Status error = kOk;
    const TopicBlockPtr first = FcReadBlock(topics, 0, error);
    // Blocks 0, 1 and 2 fill slots 0, 1 and 2. Asking for 0 again makes slot 0 the last used, so 3
    // replaces block 1 in slot 1. Going on from the slot filled last would have thrown out block 0
    // instead, which must still be the same object.
    for (const int32_t block : {1, 2, 0, 3}) FcReadBlock(topics, block, error);
    EXPECT_EQ(topics.cache.slots[0], first);
    EXPECT_EQ(topics.cache.slots[1]->number, 3);
    EXPECT_EQ(topics.cache.slots[2]->number, 2);
}

}  // namespace
