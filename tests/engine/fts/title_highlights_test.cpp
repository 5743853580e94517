// From a query to the text of a real title's topics.
#include <gtest/gtest.h>

#include <map>

#include "engine/fts/random_corpus.h"
#include "engine/title/title_address.h"
#include "engine/title/title_search.h"
#include "engine/title/topic.h"
#include "support/test_title.h"

namespace {

using namespace titlebuilder;

// The text of the topic's records by their text addresses, as the viewer reads it.
std::map<uint32_t, std::string> TopicText(TitleRecord* title, int32_t topic) {
    // The map keeps the records sorted by address, which the search in Covered depends on.
    std::map<uint32_t, std::string> texts;
    TopicInfo info;
    Status error = kOk;
    // The walk ends when there is no adjacent record left and the pointer is null.
    FcRecordPtr record = TopicFetch(title, TopicNumberToRecord(title, topic), info, error);
    for (; record;
         record = RecordFetchAdjacent(*record, true, title, error, kNoAddress, kNoAddress))
        texts[MakeTextAddress(RecordBlock(record->address), record->charOffset)] =
            AsText(record->Text());
    return texts;
}

std::string Covered(const std::map<uint32_t, std::string>& texts, const Highlight& highlight) {
    // upper_bound gives the first record that starts after the position, so the one before it
    // holds the highlight. With records at 0 and 40, position 39 falls in the first and 40 in the
    // second. A record must start at or before the position, or there is nothing to step back to.
    const auto& [address, text] = *std::prev(texts.upper_bound(highlight.position));
    return text.substr(highlight.position - address, highlight.length);
}

TEST(TitleHighlights, CoverEachMatchedWordInTheTopicsText) {
    // Three documents to a topic: a heading, a paragraph with a change of font, and a plain one.
    const RandomCorpus corpus(1, 240);
    const std::vector<Document>& documents = corpus.Documents();
    TitleBuilder builder({.lz = true, .phrases = true, .index = true});
    const FontId bold = builder.AddFont({.bold = true});
    std::map<int32_t, std::vector<std::string>> expected;
    // Documents 0 to 2 form topic 0 and so on, so 240 documents give topics 0 to 79, numbered in
    // the order they are added.
    for (size_t i = 0; i < documents.size(); i += 3) {
        builder.AddTopic("Topic")
            .Heading(documents[i].text)
            .Add(Paragraph(documents[i + 1].text, bold))
            .Add(documents[i + 2].text);
        for (const Document& document : std::span(documents).subspan(i, 3)) {
            for (const DocumentWord& word : document.words) {
                // These conditions repeat the query by hand. The corpus word is in small letters,
                // but the expected text is cut from the document with its own capitals.
                if (word.word.starts_with("nurs") || word.word == "cats")
                    expected[i / 3].push_back(document.text.substr(word.offset, word.word.size()));
            }
        }
    }
    const TestTitle title(builder);
    // The last topic must lie beyond text block 0, or block numbers in the addresses would go
    // untested.
    ASSERT_GT(TextBlock(title.Place(79).header.text), 0);

    const HilitePtr hits = TitleSearch(title.Get(), kQueryAnyWord, "NURS* cats", nullptr, 0, 0,
                                       nullptr, nullptr, nullptr, nullptr);
    std::map<int32_t, std::vector<std::string>> covered;
    for (int32_t hit = 0; hit < HiliteHitCount(hits.get()); ++hit) {
        const int32_t topic = HiliteHitTopic(hits.get(), hit);
        const auto texts = TopicText(title.Get(), topic);
        const auto highlights = HiliteCopyTopic(hits.get(), topic);
        for (const Highlight& highlight : highlights->entries)
            covered[topic].push_back(Covered(texts, highlight));
    }
    // Compares the order within each topic as well. Topics without a match appear in neither map.
    EXPECT_EQ(covered, expected);
}

}  // namespace
