#include "titlebuilder/title_builder.h"

#include <optional>

#include "engine/common/hash.h"
#include "engine/compress/phrase_writer.h"
#include "engine/fcmanage/topic_format.h"
#include "engine/fts/search/catalog.h"
#include "engine/fts/search/fts_index.h"
#include "engine/title/font_table.h"
#include "engine/title/system_file.h"
#include "engine/title/title_address.h"
#include "titlebuilder/index_tables.h"
#include "titlebuilder/index_writer.h"
#include "titlebuilder/store_writer.h"
#include "titlebuilder/topic_writer.h"

namespace titlebuilder {
namespace {

using Topics = std::deque<Topic>;
using Places = std::vector<TopicPlace>;

Bytes Number(int32_t value) { return ByteWriter().I32(value).Release(); }

void WriteSystemRecord(uint16_t tag, ByteSpan data, ByteWriter& out) {
    out.U16(tag).U16(static_cast<uint16_t>(data.size())).Append(data);
}

std::string_view BreakerName(const TitleOptions& options) {
    return options.stemmed ? "FBreakAndStemWords" : "FBreakWords";
}

Bytes BreakerRecord(const TitleOptions& options) {
    ByteWriter out;
    out.Text("0 builtin ").Text(BreakerName(options)).Text(" ");
    if (!options.stopWords.empty()) out.Text(kStopListFileName);
    return out.CString(" ").Release();
}

Bytes EncodeIndex(const Topics& topics, const Places& places, const TitleOptions& options) {
    const BreakerSlot slot{BreakerByName(BreakerName(options)), FtsNewStopList(),
                           FtsDefaultCharTable()};
    for (const std::string& word : options.stopWords) FtsAddStopWord(*slot.stopList, word);

    IndexWriter index;
    const auto addRegion = [&](size_t topic, const std::vector<Object>& objects,
                               const std::vector<RecordPlace>& records) {
        for (size_t i = 0; i < objects.size(); ++i) {
            index.AddText(static_cast<int32_t>(topic), objects[i].positions,
                          {.offset = static_cast<uint32_t>(records[i].text)}, slot);
        }
    };
    for (size_t topic = 0; topic < topics.size(); ++topic) {
        addRegion(topic, topics[topic].heading, places[topic].heading);
        addRegion(topic, topics[topic].body, places[topic].body);
    }
    return index.Build();
}

Bytes EncodeCatalog(const Places& places) {
    std::vector<TextAddress> addresses;
    for (const TopicPlace& place : places) addresses.push_back(place.header.text);
    return BuildCatalog(addresses);
}

TreeEntries ContextEntries(const Topics& topics, const Places& places) {
    TreeEntries entries;
    const auto add = [&](const std::string& context, RecordPlace place) {
        entries.emplace_back(BtLongKey(static_cast<int32_t>(HashName(context))),
                             Number(place.text));
    };
    for (size_t i = 0; i < topics.size(); ++i) {
        if (!topics[i].context.empty()) add(topics[i].context, places[i].header);
        for (const Topic::AnchorPoint& anchor : topics[i].anchors) {
            add(anchor.context, places[i].body.at(anchor.bodyIndex));
        }
    }
    return entries;
}

TreeEntries TitleEntries(const Topics& topics, const Places& places) {
    TreeEntries entries;
    for (size_t i = 0; i < topics.size(); ++i) {
        entries.emplace_back(BtLongKey(places[i].header.text),
                             ByteWriter().CString(topics[i].title).Release());
    }
    return entries;
}

}  // namespace

TitleBuilder::TitleBuilder(TitleOptions options) : options_(std::move(options)) {
    fonts_.Add(options_.defaultFont);
}

Topic& TitleBuilder::AddTopic(std::string_view title, std::string_view context) {
    return topics_.emplace_back(Topic{std::string(title), std::string(context)});
}

void TitleBuilder::AddSystemRecord(uint16_t tag, ByteSpan data) {
    WriteSystemRecord(tag, data, systemRecords_);
}

void TitleBuilder::AddFile(std::string_view name, ByteSpan bytes) {
    files_[std::string(name)].assign(bytes.begin(), bytes.end());
}

void TitleBuilder::OmitFile(std::string_view name) { omitted_.emplace(name); }

Bytes TitleBuilder::EncodeSystemFile(const Places& places) const {
    ByteWriter out;
    out.U16(kSystemMagic).U16(kSystemVersion).Zeros(kSystemUnusedHeaderBytes);
    out.U16(options_.lz ? kSystemTopicsCompressed : 0);
    WriteSystemRecord(kTagTopicCount, Number(TopicCount()), out);
    if (contents_ >= 0)
        WriteSystemRecord(kTagContents, Number(places.at(contents_).header.text), out);
    if (options_.index) WriteSystemRecord(kTagBreaker, BreakerRecord(options_), out);
    return out.Append(systemRecords_.View()).Release();
}

Places TitleBuilder::Write(const std::string& path) const {
    std::optional<PhraseTable> phrases;
    if (options_.phrases) phrases = ChoosePhrases(topics_);
    auto [topicFile, places] = EncodeTopics(topics_, options_.lz, phrases ? &*phrases : nullptr);

    StoreWriter store(path);
    store.WriteFile(kSystemFileName, EncodeSystemFile(places));
    store.WriteFile(kTopicFileName, topicFile);
    if (phrases) ThrowIfFailed(PhraseTableWrite(*phrases, store.Store()), kPhraseFileName);
    store.WriteFile(kFontFileName, fonts_.Encode());
    store.WriteFile(kCatalogFileName, EncodeCatalog(places));
    store.WriteTree(kContextTreeName, "L4", ContextEntries(topics_, places));
    store.WriteTree(kTitleTreeName, "Lz", TitleEntries(topics_, places));
    if (options_.index) store.WriteFile(kIndexFileName, EncodeIndex(topics_, places, options_));
    if (!options_.stopWords.empty()) {
        store.WriteFile(kStopListFileName, BuildStopList(options_.stopWords));
    }
    for (const KeywordList& list : keywordLists_) WriteKeywordList(list, places, store);

    for (const auto& [name, content] : files_) store.WriteFile(name, content);
    for (const std::string& name : omitted_) ThrowIfFailed(FsUnlinkFile(store.Store(), name), name);
    store.Close();
    return std::move(places);
}

}  // namespace titlebuilder
