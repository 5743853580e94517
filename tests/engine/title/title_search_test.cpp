#include "engine/title/title_search.h"

#include <gtest/gtest.h>

#include "engine/adt/group.h"
#include "engine/common/fts_status.h"
#include "engine/title/title_address.h"
#include "engine/title/topic.h"
#include "support/test_title.h"
#include "titlebuilder/index_tables.h"

namespace {

using namespace titlebuilder;

// Each topic found, with the text that its highlights cover.
using Found = std::map<int32_t, std::string>;

std::string TextAt(TitleRecord* title, Highlight highlight) {
    const auto address = static_cast<TextAddress>(highlight.position);
    TopicInfo info;
    Status error = kOk;
    const FcRecordPtr record = TopicFetch(title, AddressToRecord(title, address), info, error);
    if (!record || RecordBlock(record->address) != TextBlock(address)) return "(another block)";
    return std::string(
        AsText(record->Text()).substr(TextOffset(address) - record->charOffset, highlight.length));
}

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
    EXPECT_EQ(Search(title.Get(), "the patients"), (Found{{0, "[patients]"}, {1, "[Patient]"}}));
    EXPECT_EQ(Search(title.Get(), "patients SANS nurses"), (Found{{1, "[Patient]"}}));

    const GroupPtr filter = GroupNew(2, nullptr);
    GroupSetItem(filter.get(), 1);
    EXPECT_EQ(Search(title.Get(), "patients", 0, filter.get()), (Found{{1, "[Patient]"}}));
}

TEST(TitleSearch, SurvivesAStopListWhoseLastWordIsCutOff) {
    TitleBuilder builder = Jobs({.index = true, .stopWords = {"the"}});
    Bytes stopList = BuildStopList({"the"});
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
    EXPECT_EQ(position, 7);
}

TEST(TitleSearch, WithoutQueryTextDoesNothing) {
    const TestTitle title(Jobs({.index = true}));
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

}  // namespace
