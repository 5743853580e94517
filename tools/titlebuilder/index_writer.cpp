/*
 * Collects words with their places and turns them into an index file. Text goes through a breaker,
 * whose callback hands each word to AddWord; callers may also call AddWord themselves. Both ways
 * fill the same two maps, one of postings by key and field, one of word counts by topic. Build
 * reads those maps without changing them and feeds an IndexTree.
 */
#include "titlebuilder/index_writer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/fts/common/char_table_file.h"
#include "titlebuilder/index_entry.h"
#include "titlebuilder/index_tree.h"

namespace {

struct TextTarget {
    IndexWriter& writer;
    int32_t topic;
    TextPlace place;
};

Status AddBrokenWord(std::string_view written, std::string_view key, int32_t offset, void* user) {
    auto& target = *static_cast<TextTarget*>(user);
    target.place.offset = offset;
    target.writer.AddWord(target.topic, key, written.size(), target.place);
    return kOk;
}

}  // namespace

void IndexWriter::AddText(int32_t topic, std::string_view text, const TextPlace& place,
                          const BreakerSlot& slot) {
    static const std::unique_ptr<CharTable> defaultChars = FtsDefaultCharTable();
    // The blank ends a final number, which would otherwise keep its trailing punctuation.
    const std::string ended = std::string(text) + ' ';
    // The breaker passes this back through its untyped `user` pointer. The callback changes only
    // the offset, so field and weight hold for all words of the text.
    TextTarget target{*this, topic, place};
    BreakContext context;
    const Status status =
        BreakWholeText(slot.breaker ? slot.breaker : FBreakWords,
                       {.context = &context,
                        .text = ended,
                        .baseOffset = static_cast<int32_t>(place.offset),
                        .user = &target,
                        .callback = AddBrokenWord,
                        .stopList = slot.stopList.get(),
                        .charTable = slot.charTable ? slot.charTable.get() : defaultChars.get()});
    // Words that the breaker delivered before it failed stay in the index.
    if (status != kOk)
        throw std::invalid_argument("the breaker failed with " + std::to_string(status));
}

void IndexWriter::AddWord(int32_t topic, std::string_view key, uint8_t length,
                          const TextPlace& place) {
    // Checked before anything changes, so a refused word takes no number.
    if (key.size() > kMaxKeyLength) throw std::invalid_argument("key too long");
    const uint32_t field = options_.contents & kIndexFields ? place.field : 0;
    // Numbers start at 0 in each topic: the first two words of topic 7 get 0 and 1, and its count
    // is then 2.
    entries_[{std::string(key), field}].push_back({.topic = topic,
                                                   .wordNumber = wordCounts_[topic]++,
                                                   .offset = place.offset,
                                                   .weight = place.weight,
                                                   .length = length});
}

Bytes IndexWriter::Build() const {
    IndexTree tree({.version = options_.version,
                    .count = static_cast<uint32_t>(wordCounts_.size()),
                    .contents = options_.contents,
                    .weighted = options_.weighted,
                    .coders = options_.coders},
                   options_.maxEntriesPerNode);
    // The map iterates by ascending key, then field, which is the order that AddEntry requires.
    for (const auto& [key, unsorted] : entries_) {
        std::vector<Posting> postings = unsorted;
        // Stability keeps the words of a topic in the order they were added. Topics 2, 0, 2 with
        // word numbers 0, 0, 1 become topic 0 with 0, then topic 2 with 0 and 1.
        std::stable_sort(postings.begin(), postings.end(),
                         [](const Posting& a, const Posting& b) { return a.topic < b.topic; });
        tree.AddEntry(key.first, key.second, EncodeOccurrences(postings, options_));
    }
    return tree.Finish();
}
