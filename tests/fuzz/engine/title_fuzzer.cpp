// Opens any bytes as a title and reads all that can be reached in it.
#include <array>
#include <cstdlib>

#include "engine/adt/group.h"
#include "engine/title/baggage.h"
#include "engine/title/system_file.h"
#include "engine/title/title.h"
#include "engine/title/title_address.h"
#include "engine/title/title_info.h"
#include "engine/title/title_search.h"
#include "engine/title/topic.h"
#include "engine/title/word_wheel.h"
#include "fuzz/fuzzer.h"
#include "support/temp_dir.h"
#include "titlebuilder/title_builder.h"

namespace {

using namespace titlebuilder;

// A seed holds topics 0 to 2, so number 3 asks for a topic past the last one.
constexpr int32_t kTopics = 4;

// Every seed and every input goes through this one file. The folder must be declared before the
// path that is built from it; both are made on the first call.
const std::string& TitlePathOnDisk() {
    static const TempDir folder;
    static const std::string path = folder.File("FUZZ.T14");
    return path;
}

// The three topics give a context name, an anchor behind a long text and a table, which are the
// things the walks below look up. The keyword list is added only with the index option.
Bytes Seed(TitleOptions options, size_t longestText) {
    TitleBuilder builder(options);
    builder.AddTopic("Nurse", "nurse").Heading("Nurse").Add("The nurse cares for the patients.");
    builder.AddTopic("Long").Add(std::string(longestText, 'x')).Anchor("tail").Add("patients");
    builder.AddTopic("Table", "table").Add(Table::Relative({{100}, {100}}).Row({"a", "nurse"}));
    builder.AddFile("NOTES.TXT", AsBytes("baggage"));
    builder.AddSystemRecord(kTagFixedRecord, Bytes(40, 'w'));
    builder.SetContents(2);
    if (options.index) builder.AddKeywordList({"|", {{"head nurse", {0, 2}}, {"table", {2}}}});
    builder.Write(TitlePathOnDisk());
    return ReadWholeFile(TitlePathOnDisk());
}

// The walk starts at the address again for each direction. An address that yields no record just
// ends the loop, because any refusal is a good answer to a damaged title.
void WalkTopic(TitleRecord* title, RecordAddress address) {
    for (const bool forward : {true, false}) {
        TopicInfo info;
        Status error = kOk;
        FcRecordPtr record = TopicFetch(title, address, info, error);
        while (record) {
            ByteReader in(record->Object());
            if (!UnpackObjectHeader(in)) std::abort();  // The layout relies on it.
            UnpackParagraphAttributes(in);
            // The old record is still needed during the call, and the assignment lets go of it
            // only afterwards.
            record = RecordFetchAdjacent(*record, forward, title, error, kNoAddress, kNoAddress);
        }
    }
}

void WalkTopics(TitleRecord* title) {
    for (int32_t topic = 0; topic < kTopics; ++topic) {
        WalkTopic(title, TopicNumberToRecord(title, topic));
        // This address is made up, not looked up in the title, so the fetch must cope with one
        // that may point at nothing useful.
        WalkTopic(title, MakeRecordAddress(topic, 2000));
    }
    for (const char* context : {"nurse", "tail"}) WalkTopic(title, ContextToRecord(title, context));
    WalkTopic(title, ContentsRecord(title));
}

// No result is looked at: the calls only have to return, whatever the title holds.
void AskEverything(TitleRecord* title) {
    std::array<char, 64> buffer;
    // The 64 in the combined arguments is the size of the buffer and must change with it.
    for (const int32_t argument : {0, 1, TitleInfoArgument(0, 64), TitleInfoArgument(1, 64)}) {
        for (int32_t tag = 0; tag <= kTagModuleAlias; ++tag)
            TitleGetInfo(title, tag, argument, buffer);
        for (int32_t code = kInfoHasIndex; code <= kInfoFontTable; ++code) {
            TitleGetInfo(title, code, argument, buffer);
        }
    }
    Status error = kOk;
    // The seeds store this file as NOTES.TXT, so the name also differs in case. The read asks for
    // no bytes and therefore passes no buffer.
    BaggageReadRange(title, "notes.txt", true, 0, 0, nullptr, &error);
    const HilitePtr hits = TitleSearch(title, kSearchInMemory, "nurse OR pat*", nullptr, 0, 0,
                                       nullptr, nullptr, nullptr, nullptr);
    HiliteCopyTopic(hits.get(), 0);
}

void UseKeywords(TitleRecord* title) {
    const WordWheelPtr wheel = WordWheelOpen(title, "|", true);
    std::string key;
    std::vector<TextAddress> addresses;
    // In the last seed the prefix "he" leads to "head nurse". The key read here feeds the value
    // and address lookups that follow.
    WordWheelGetKey(wheel.get(), WordWheelPrefixIndex(wheel.get(), "he"), key);
    WordWheelGetAddresses(wheel.get(), key, 0, WordWheelKeyValue(wheel.get(), key), addresses);
    WordWheelSearch(wheel.get(), 0, "nurse", nullptr, GroupNew(2, nullptr).get());
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
    return {Seed({}, 10), Seed({}, 9000), Seed({.lz = true, .phrases = true}, 20000),
            Seed({.phrases = true, .index = true, .stopWords = {"the"}}, 10)};
}

// The title is a local, so it is closed before the next input overwrites the file.
void FuzzOne(ByteSpan input) {
    WriteWholeFile(TitlePathOnDisk(), input);
    const TitlePtr title(TitleOpen(TitlePathOnDisk(), nullptr, 0, true));
    if (!title) return;
    WalkTopics(title.get());
    AskEverything(title.get());
    UseKeywords(title.get());
}
