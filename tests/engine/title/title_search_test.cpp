/*
 * Runs full-text queries against titles built for each test and checks which topics match, which
 * words are highlighted and which codes come back on failure. Search turns a hit list into a map
 * from topic to highlighted words, which TextAt reads back from the topic file, so a wrong
 * highlight position shows up as wrong text. FailureOf covers queries that must give no hit list.
 * The later tests use HostStop as the title's callback to stop a search or take the file away at a
 * chosen read, then search the same handle again.
 */
#include "engine/title/title_search.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/adt/group.h"
#include "engine/common/fts_status.h"
#include "engine/title/title_address.h"
#include "engine/title/title_info.h"
#include "engine/title/topic.h"
#include "engine/twfs/file_sys.h"
#include "support/test_title.h"
#include "titlebuilder/index_tables.h"

namespace {

using namespace titlebuilder;

// Each topic found, with the text that its highlights cover.
using Found = std::map<int32_t, std::string>;

// The record that holds the address is fetched again, and the address's offset in its block less
// the record's charOffset gives the place in the record's text. That subtraction only makes sense
// within one block, hence the marker text, which no expected value contains.
std::string TextAt(TitleRecord* title, Highlight highlight) {
    const auto address = static_cast<TextAddress>(highlight.position);
    TopicInfo info;
    Status error = kOk;
    const FcRecordPtr record = TopicFetch(title, AddressToRecord(title, address), info, error);
    if (!record || RecordBlock(record->address) != TextBlock(address)) return "(another block)";
    return std::string(
        AsText(record->Text()).substr(TextOffset(address) - record->charOffset, highlight.length));
}

// The count starts at -1, so if the search sets none, the loop does not run and the hit list,
// perhaps null, is not used. Highlights of one topic are joined in list order.
Found Search(TitleRecord* title, std::string_view query, uint16_t flags = kQueryAllWords,
             const Group* filter = nullptr) {
    int32_t count = -1;
    ErrorRecord error;
    const HilitePtr hits =
        TitleSearch(title, flags, query, filter, 0, 0, nullptr, &count, nullptr, &error);
    EXPECT_EQ(error.code, kOk) << query;
    Found found;
    for (int32_t hit = 0; hit < count; ++hit) {
        const auto highlights = HiliteCopyTopic(hits.get(), HiliteHitTopic(hits.get(), hit));
        for (const Highlight& highlight : highlights->entries) {
            found[highlights->topic] += "[" + TextAt(title, highlight) + "]";
        }
    }
    return found;
}

// Topic 0 has "patients" and "Cares", and topic 1 has "Patient" and "work" in a table after 600
// numbered lines. Queries can thus tell whole words, prefixes, stems and the all-words and
// any-word flags apart.
TitleBuilder Jobs(TitleOptions options) {
    TitleBuilder builder(options);
    builder.AddTopic("Nurse").Heading("Nurse").Add(
        Paragraph("Cares for\tthe ").Jump("patient", "patients").Text(" of a nurse."));
    Topic& welder = builder.AddTopic("Welder");
    for (int i = 0; i < 600; ++i) welder.Add("Joins metal part " + std::to_string(i * 7919));
    welder.Add(Table::Absolute({{100}, {100}}).Row({"Patient", "caring work"}));
    return builder;
}

Status FailureOf(TitleRecord* title, std::string_view query, int32_t* position = nullptr) {
    ErrorRecord error;
    EXPECT_FALSE(TitleSearch(title, 0, query, nullptr, 0, 0, nullptr, nullptr, nullptr, &error));
    if (position) *position = error.detail;
    return static_cast<Status>(error.code);
}

TEST(TitleSearch, HighlightsCoverTheMatchedWords) {
    for (const bool compressed : {false, true}) {
        const TestTitle title(Jobs({.lz = compressed, .phrases = compressed, .index = true}));
        EXPECT_EQ(Search(title.Get(), "nurse"), (Found{{0, "[Nurse][nurse]"}}));
        EXPECT_EQ(Search(title.Get(), "\"the patients\""), (Found{{0, "[the][patients]"}}));
        EXPECT_EQ(Search(title.Get(), "patient*"), (Found{{0, "[patients]"}, {1, "[Patient]"}}));
        EXPECT_EQ(Search(title.Get(), "cares work"), Found{});
        EXPECT_EQ(Search(title.Get(), "cares work", kQueryAnyWord),
                  (Found{{0, "[Cares]"}, {1, "[work]"}}));
    }
}

TEST(TitleSearch, UsesTheTitlesBreakerStopListAndOperators) {
    TitleBuilder builder = Jobs({.index = true, .stemmed = true, .stopWords = {"the"}});
    builder.AddFile(kOpTableFileName, BuildOpTable({{{"SANS", OpCode::kNot}}}));
    const TestTitle title(builder);
    // As a stop word, "the" gets no highlight and need not occur, so topic 1 matches without it,
    // by the stem of "patients". In the next query SANS acts as NOT and drops topic 0, which
    // contains "nurse".
    EXPECT_EQ(Search(title.Get(), "the patients"), (Found{{0, "[patients]"}, {1, "[Patient]"}}));
    EXPECT_EQ(Search(title.Get(), "patients SANS nurses"), (Found{{1, "[Patient]"}}));

    const GroupPtr filter = GroupNew(2, nullptr);
    GroupSetItem(filter.get(), 1);
    EXPECT_EQ(Search(title.Get(), "patients", 0, filter.get()), (Found{{1, "[Patient]"}}));
}

TEST(TitleSearch, SurvivesAStopListWhoseLastWordIsCutOff) {
    TitleBuilder builder = Jobs({.index = true, .stopWords = {"the"}});
    Bytes stopList = BuildStopList({"the"});
    // Adds a length byte of 5 with only two letters after it. The whole word before it must still
    // count, so "the" gets no highlight, and "nurse" must still be found.
    stopList.insert(stopList.end(), {5, 'n', 'u'});
    builder.AddFile(kStopListFileName, stopList);
    const TestTitle title(builder);
    EXPECT_EQ(Search(title.Get(), "the nurse"), (Found{{0, "[Nurse][nurse]"}}));
}

TEST(TitleSearch, ReportsWhyItCannotRun) {
    EXPECT_EQ(FailureOf(TestTitle(Jobs({})).Get(), "nurse"), kFtsCannotRun);

    const TestTitle title(Jobs({.index = true}));
    int32_t position = 0;
    EXPECT_EQ(FailureOf(title.Get(), " \t"), kQueryEmpty);
    EXPECT_EQ(FailureOf(title.Get(), "a nurse)", &position), kQueryUnopenedParenthesis);
    // Counted from 0, the parenthesis is at offset 7 of "a nurse)".
    EXPECT_EQ(position, 7);
}

TEST(TitleSearch, WithoutQueryTextDoesNothing) {
    const TestTitle title(Jobs({.index = true}));
    // The detail and line start at values other than 0, so the checks below prove that they are
    // cleared. The count, by contrast, keeps its old value.
    ErrorRecord error{.code = kOk, .detail = 5, .line = 6};
    int32_t count = -1;
    EXPECT_FALSE(TitleSearch(title.Get(), 0, "", nullptr, 0, 0, nullptr, &count, nullptr, &error));
    EXPECT_EQ(error.code, kFtsCannotRun);
    EXPECT_EQ(error.detail, 0);
    EXPECT_EQ(error.line, 0);
    EXPECT_EQ(count, -1);
}

TEST(TitleSearch, AsksTheAbortCallbackBeforeReadingTheIndex) {
    const TempDir folder;
    Jobs({.index = true}).Write(folder.File("JOBS.T14"));
    // The title holds the address of this variable, so a new value changes the host's reply
    // without opening the title again. It must outlive the title.
    Status answer = kErrBusy;
    const auto callback = [](uintptr_t data, ErrorRecord*) {
        return *reinterpret_cast<Status*>(data);
    };
    const TitlePtr title(
        TitleOpen(folder.File("JOBS.T14"), callback, reinterpret_cast<uintptr_t>(&answer), true));
    EXPECT_EQ(FailureOf(title.get(), "nurse"), kFtsCannotRun);
    answer = kOk;
    EXPECT_EQ(Search(title.get(), "nurse").size(), 1u);
}

// A host's callback that counts the reads of a title's index and answers `code` at read `stopAt`
// alone. It keeps the record that it is handed, which is where the title reports the code.
struct HostStop {
    // Counts before it compares, so reads are numbered from 1 and a stopAt of 0 stops nothing. The
    // action runs before the title learns the answer.
    static Status Ask(uintptr_t data, ErrorRecord* error) {
        auto& stop = *reinterpret_cast<HostStop*>(data);
        stop.record = error;
        if (++stop.reads != stop.stopAt) return kOk;
        if (stop.atRead) stop.atRead();
        return stop.code;
    }

    int reads = 0;
    int stopAt = 0;
    Status code = kFtsInterrupted;
    std::function<void()> atRead;  // what happens to the title file at that read
    ErrorRecord* record = nullptr;
};

class StoppedTitle {
public:
    explicit StoppedTitle(const TitleBuilder& builder) : path_(folder_.File("JOBS.T14")) {
        builder.Write(path_);
    }

    // A title opened anew, so that its index is not open yet.
    TitlePtr Open(HostStop& stop) const {
        // A thread that opens a path twice gets the same title, so an earlier handle must be
        // closed before this call for the index to be unopened. The title also holds the address
        // of `stop`, which has to outlive it.
        return TitlePtr(TitleOpen(path_, HostStop::Ask, reinterpret_cast<uintptr_t>(&stop), true));
    }

    const std::string& Path() const { return path_; }

private:
    TempDir folder_;
    std::string path_;
};

// Enough leaves for the first search of "part*" to read several of them after the opening.
TitleBuilder ManyParts() {
    // The 40 topics hold 2400 different words, from part0 to part3959. Each of them also says
    // "parts", which the Welder topic from Jobs does not, although it says "part".
    TitleBuilder builder = Jobs({.index = true});
    for (int i = 0; i < 40; ++i) {
        Topic& topic = builder.AddTopic("Fitter " + std::to_string(i));
        for (int line = 0; line < 60; ++line)
            topic.Add("Fits part" + std::to_string(i * 100 + line) + " and parts");
    }
    return builder;
}

// The index opens inside a title's first search. A host that answers a code at any read of that
// search, the opening's two included, gets its code back, never "damaged": a hit list with 2008,
// which holds only topics that match, else no list. The next search finds everything.
TEST(TitleSearch, AStopAtAnyReadOfTheFirstSearchGivesTheHostsCode) {
    const StoppedTitle file(ManyParts());
    const char* const query = "part* AND parts";
    Found whole;
    int reads = 0;
    {
        // An unhindered run gives the full result and the number of reads. The block closes this
        // title before the loop opens the file anew.
        HostStop stop;
        const TitlePtr title = file.Open(stop);
        whole = Search(title.get(), query);
        reads = stop.reads;
    }
    ASSERT_EQ(whole.size(), 40u);
    ASSERT_GT(reads, 4);
    for (const Status code :
         {kFtsInterrupted, Status{77}, Status{-1}, static_cast<Status>(0xF828), kFtsInconsistent}) {
        for (int at = 1; at <= reads; ++at) {
            const std::string what = std::to_string(code) + " at read " + std::to_string(at);
            HostStop stop{.stopAt = at, .code = code};
            const TitlePtr title = file.Open(stop);
            int32_t count = -1;
            const HilitePtr hits = TitleSearch(title.get(), kQueryAllWords, query, nullptr, 0, 0,
                                               nullptr, &count, nullptr, nullptr);
            EXPECT_EQ(stop.reads, at) << what;
            ASSERT_TRUE(stop.record) << what;
            EXPECT_EQ(stop.record->code, code) << what;
            // Reads 1 and 2 belong to the opening, so a stop there gives no list whatever the
            // code. At read 3, kFtsInterrupted gives a partial list, but 77 gives none.
            const bool opened = at > 2;
            EXPECT_EQ(static_cast<bool>(hits), opened && code == kFtsInterrupted) << what;
            if (hits) {
                EXPECT_LE(count, 40) << what;
                for (int32_t hit = 0; hit < count; ++hit)
                    EXPECT_TRUE(whole.count(HiliteHitTopic(hits.get(), hit))) << what;
            }
            // The handle stays the same, so a full result shows that neither a half-opened index
            // nor a partial list was kept.
            stop.stopAt = 0;
            EXPECT_EQ(Search(title.get(), query), whole) << what;
        }
    }
}

// The same for a host that asks whether the title has an index, or for the index itself.
TEST(TitleSearch, AStopWhileTitleGetInfoOpensTheIndexGivesTheHostsCode) {
    const StoppedTitle file(Jobs({.index = true}));
    for (const int32_t info : {kInfoHasIndex, kInfoIndex}) {
        for (const Status code : {kFtsInterrupted, Status{77}, Status{-1}}) {
            for (const int at : {1, 2}) {
                const std::string what = std::to_string(info) + ", " + std::to_string(code) +
                                         " at read " + std::to_string(at);
                HostStop stop{.stopAt = at, .code = code};
                const TitlePtr title = file.Open(stop);
                EXPECT_EQ(TitleGetInfo(title.get(), info, 0, {}), 0) << what;
                EXPECT_EQ(stop.reads, at) << what;
                ASSERT_TRUE(stop.record) << what;
                EXPECT_EQ(stop.record->code, code) << what;
                stop.stopAt = 0;
                stop.reads = 0;
                EXPECT_NE(TitleGetInfo(title.get(), info, 0, {}), 0) << what;
                // Two reads are needed even when the first had succeeded before a stop at read 2,
                // so a stopped opening starts again from its beginning.
                EXPECT_EQ(stop.reads, 2) << what;
                EXPECT_EQ(Search(title.get(), "nurse").size(), 1u) << what;
            }
        }
    }
}

// A read that fails of itself, here because the title file is gone once its handle is closed (as
// when a share drops out), fails with the code of a failed read, in the opening as later. The
// same search works again once the file is back.
TEST(TitleSearch, AReadThatFailsGivesItsOwnCodeInTheOpeningToo) {
    const StoppedTitle file(ManyParts());
    const std::string away = file.Path() + ".away";
    for (const int at : {1, 2, 3}) {
        HostStop stop{.stopAt = at, .code = kOk};
        const TitlePtr title = file.Open(stop);
        // Set after the opening because it needs the title. The engine's handle is closed before
        // the rename, since a handle still open could go on reading the renamed file and nothing
        // would fail.
        stop.atRead = [&] {
            auto* store =
                reinterpret_cast<FileSys*>(TitleGetInfo(title.get(), kInfoFileSys, 0, {}));
            ASSERT_EQ(FsFlushSystemEx(*store, kFsCloseDosFile), kOk);
            ASSERT_EQ(std::rename(file.Path().c_str(), away.c_str()), 0);
        };
        // The search's own error record gets the general code, while the record handed to the
        // callback gets the exact cause.
        EXPECT_EQ(FailureOf(title.get(), "part*"), kFtsCannotRun) << at;
        EXPECT_EQ(stop.reads, at);
        ASSERT_TRUE(stop.record) << at;
        EXPECT_EQ(stop.record->code, kFtsReadFailed) << at;
        ASSERT_EQ(std::rename(away.c_str(), file.Path().c_str()), 0);
        stop.atRead = {};
        // These are the 40 Fitter topics and Welder, which has the word "part" itself.
        EXPECT_EQ(Search(title.get(), "part*").size(), 41u) << at;
    }
}

}  // namespace
