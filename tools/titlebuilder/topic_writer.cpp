#include "titlebuilder/topic_writer.h"

#include <algorithm>
#include <unordered_map>

#include "engine/compress/phrase_writer.h"
#include "engine/fcmanage/topic_header.h"
#include "titlebuilder/topic_blocks.h"

namespace titlebuilder {
namespace {

// Keeps a full table within the reach of its 16-bit offsets.
constexpr size_t kMaxPhraseLength = 32;

class TopicEncoder {
public:
    explicit TopicEncoder(const PhraseTable* phrases) : phrases_(phrases) {}

    void Add(const Topic& topic);
    EncodedTopics Finish(bool lz);

private:
    // A topic's records are its header, then those of its heading, then those of its body.
    struct Span {
        size_t header, body, end;
        TopicHeader fields;
        int32_t size;
    };

    void AddRecord(EncodedObject encoded, size_t positions);
    ByteWriter LinkedHeader(size_t record, const TopicBlocks& blocks) const;
    TopicPlace Link(const Span& topic, TopicBlocks& blocks) const;

    const PhraseTable* phrases_;
    std::vector<RecordHeader> headers_;
    std::vector<StoredRecord> records_;
    std::vector<Span> topics_;
};

void WriteHeaderObject(const TopicHeader& fields, int32_t topicSize, ByteWriter& out) {
    PackObjectHeader({.type = ObjectType::kTopicHeader, .size = topicSize}, out);
    WriteTopicHeader(fields, out);
}

void TopicEncoder::AddRecord(EncodedObject encoded, size_t positions) {
    RecordHeader header{
        .textLength = static_cast<int32_t>(encoded.text.size()),
        .textOffset = static_cast<int32_t>(kRecordHeaderSize + encoded.object.size())};
    header.storedSize =
        header.textOffset + static_cast<int32_t>(PhraseTableCompress(encoded.text, phrases_));
    ByteWriter out;
    out.Zeros(kRecordHeaderSize).Append(encoded.object).Text(encoded.text);
    headers_.push_back(header);
    records_.push_back({out.Release(), kRecordHeaderSize, static_cast<int32_t>(positions)});
}

void TopicEncoder::Add(const Topic& topic) {
    const size_t header = records_.size();
    ByteWriter placeholder;
    WriteHeaderObject({}, 0, placeholder);
    AddRecord({placeholder.Release(), topic.title + '\0' + topic.context}, 0);
    records_.back().openSize = headers_.back().textOffset;
    records_.back().beginsTopic = true;

    const auto add = [&](const Object& object) {
        AddRecord(EncodeObject(object), object.positions.size());
    };
    std::ranges::for_each(topic.heading, add);
    std::ranges::for_each(topic.body, add);
    if (records_.size() == header + 1) add(Paragraph());

    int32_t size = 0;
    for (size_t i = header; i < headers_.size(); ++i) size += headers_[i].storedSize;
    const TopicHeader fields{topic.value1, topic.value2, static_cast<int32_t>(topics_.size())};
    topics_.push_back({header, header + 1 + topic.heading.size(), records_.size(), fields, size});
}

ByteWriter TopicEncoder::LinkedHeader(size_t record, const TopicBlocks& blocks) const {
    RecordHeader header = headers_[record];
    if (record > 0) header.previous = blocks.Place(record - 1).record;
    if (record + 1 < headers_.size()) header.next = blocks.Place(record + 1).record;
    ByteWriter out;
    WriteRecordHeader(header, out);
    return out;
}

TopicPlace TopicEncoder::Link(const Span& topic, TopicBlocks& blocks) const {
    TopicPlace place{blocks.Place(topic.header), {}, {}};
    for (size_t i = topic.header + 1; i < topic.end; ++i) {
        (i < topic.body ? place.heading : place.body).push_back(blocks.Place(i));
        blocks.Overwrite(i, LinkedHeader(i, blocks).View());
    }

    TopicHeader fields = topic.fields;
    if (!place.heading.empty()) fields.nonScrollRegion = place.heading.front().record;
    if (!place.body.empty()) fields.scrollRegion = place.body.front().record;
    fields.end = topic.end < records_.size() ? blocks.Place(topic.end).record : blocks.End();
    ByteWriter start = LinkedHeader(topic.header, blocks);
    WriteHeaderObject(fields, topic.size, start);
    blocks.Overwrite(topic.header, start.View());
    return place;
}

EncodedTopics TopicEncoder::Finish(bool lz) {
    TopicBlocks blocks(records_, lz);
    std::vector<TopicPlace> places;
    for (const Span& topic : topics_) places.push_back(Link(topic, blocks));
    return {blocks.File(), std::move(places)};
}

using WordCounts = std::unordered_map<std::string_view, size_t>;

void CountWords(std::string_view text, WordCounts& counts) {
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find_first_of(kPhraseSeparators));
        if (word.size() >= kMinPhraseLength && word.size() <= kMaxPhraseLength) ++counts[word];
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
}

}  // namespace

EncodedTopics EncodeTopics(const std::deque<Topic>& topics, bool lz, const PhraseTable* phrases) {
    TopicEncoder encoder(phrases);
    for (const Topic& topic : topics) encoder.Add(topic);
    return encoder.Finish(lz);
}

PhraseTable ChoosePhrases(const std::deque<Topic>& topics) {
    WordCounts counts;
    for (const Topic& topic : topics) {
        for (const Object& object : topic.heading) CountWords(object.positions, counts);
        for (const Object& object : topic.body) CountWords(object.positions, counts);
    }
    std::vector<std::pair<size_t, std::string_view>> bySaving;
    for (const auto& [word, count] : counts) bySaving.emplace_back(count * (word.size() - 1), word);
    std::ranges::sort(bySaving, std::greater());
    bySaving.resize(std::min(bySaving.size(), kMaxPhrases));

    PhraseTable table;
    for (const auto& [saving, word] : bySaving) table.phrases.emplace_back(word);
    std::ranges::sort(table.phrases, [](const std::string& a, const std::string& b) {
        return PhraseCompareN(a, b, kMaxPhraseLength) < 0;
    });
    return table;
}

}  // namespace titlebuilder
