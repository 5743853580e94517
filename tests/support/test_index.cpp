/*
 * Builds full-text indexes from short texts, searches them and unpacks the hit lists into vectors.
 * A TestIndex writes its bytes to a file and opens that; Search() parses and runs a query, and
 * Topics() goes on to read the topic numbers. Opening and parsing report to the same `error`
 * record.
 */
#include "support/test_index.h"

#include <stdexcept>
#include <string>

#include "engine/fts/common/char_table_file.h"

BreakerTable AllBreakers() {
    BreakerTable table{{{{FBreakWords},
                         {FBreakNumber},
                         {FBreakDate},
                         {FBreakTime},
                         {FBreakEpoch},
                         {FBreakAndStemWords}}}};
    // Only slot 0 is given the default character table here.
    table.slots[0].charTable = FtsDefaultCharTable();
    return table;
}

Bytes IndexOfTexts(std::initializer_list<std::string_view> texts, const IndexOptions& options) {
    IndexWriter writer(options);
    int32_t topic = 0;
    for (const std::string_view text : texts) writer.AddText(topic++, text);
    return writer.Build();
}

namespace {

void CheckRead(Status status) {
    if (status != kOk) throw std::runtime_error("the hit list cannot be read");
}

}  // namespace

TopicNumbers TopicsOf(HitList* list) {
    TopicNumbers topics(FtsHitListTopicCount(list));
    HitTopic topic;
    for (uint32_t hit = 0; hit < topics.size(); ++hit) {
        // `hit` is a place in the list and topic.number the topic found there, so place 0 may well
        // hold topic 7.
        CheckRead(FtsHitListGetTopic(list, hit, topic));
        topics[hit] = topic.number;
    }
    return topics;
}

std::vector<HitOccurrence> OccurrencesOf(HitList* list, uint32_t hit) {
    HitTopic topic;
    // Has to come first, as the topic gives the number of occurrences and is needed to read each
    // of them.
    CheckRead(FtsHitListGetTopic(list, hit, topic));
    std::vector<HitOccurrence> occurrences(topic.occurrenceCount);
    for (uint32_t n = 0; n < occurrences.size(); ++n)
        CheckRead(FtsHitListGetHits(list, topic, n, occurrences[n]));
    return occurrences;
}

TestIndex::TestIndex(ByteSpan file, AbortCallback callback, uintptr_t callbackData) {
    const std::string path = folder.File("index");
    WriteWholeFile(path, file);
    // `folder` is declared before `index` and so destroyed after it: the index is released before
    // its file is removed.
    index = FtsOpenIndex(nullptr, path, callback, callbackData, &error);
}

HitListPtr TestIndex::Search(std::string_view query, uint16_t flags, Group* group) {
    request.text = query;
    // Without an index nothing is parsed, so `error` still tells why the file did not open.
    const std::unique_ptr<QueryTree> tree = index ? FtsParseQuery(request, &error) : nullptr;
    return tree ? FtsSearch(*index, *tree, flags, group) : nullptr;
}

TopicNumbers TestIndex::Topics(std::string_view query, uint16_t flags) {
    const HitListPtr list = Search(query, flags);
    if (!list)
        throw std::runtime_error(std::string(query) + " failed with " + std::to_string(error.code));
    return TopicsOf(list.get());
}
