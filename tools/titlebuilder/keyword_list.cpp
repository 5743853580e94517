/*
 * Stores a keyword list as a B-tree and as further files that depend on it. The tree is written
 * first and then opened again, because a keyword's ordinal and leaf are known only from the
 * finished tree. One walk over it yields both the map and the full-text index, while the topic
 * addresses are gathered earlier, in the order of the list.
 */
#include "titlebuilder/keyword_list.h"

#include "engine/fts/common/char_table_file.h"
#include "engine/title/word_wheel.h"
#include "titlebuilder/index_writer.h"
#include "titlebuilder/store_writer.h"

namespace titlebuilder {
namespace {

// What follows from the order in which the finished tree holds the keywords.
struct OrderedFiles {
    Bytes map;
    IndexWriter index;
};

// The ordinal counts keywords in tree order and serves as the topic number in the index, so a hit
// there leads to a keyword's place in the tree.
OrderedFiles WalkKeywords(BTree* tree) {
    OrderedFiles files;
    ByteWriter map;
    uint16_t leaves = 0;
    // Holds the place of the leaf count, which is patched as each leaf is met.
    map.U16(leaves);

    BtPosition position;
    Status status = BtFirstEntry(tree, nullptr, nullptr, &position);
    for (int32_t ordinal = 0; status == kOk; ++ordinal) {
        // Index 0 marks the first entry of a leaf. If two leaves hold 3 and 2 keywords, the map
        // gets the count 2, then ordinals 0 and 3, each with its block.
        if (position.index == 0) {
            map.I32(ordinal).I16(position.block).PatchU16(0, ++leaves);
        }
        std::string keyword;
        ThrowIfFailed(BtGetEntry(tree, position, &keyword, kBtWholeKey, nullptr), "a keyword map");
        files.index.AddText(ordinal, keyword);
        status = BtMoveNext(tree, position, &position);
    }
    files.map = map.Release();
    return files;
}

}  // namespace

void WriteKeywordList(const KeywordList& list, const std::vector<TopicPlace>& places,
                      StoreWriter& store) {
    ByteWriter addresses;
    TreeEntries entries;
    for (const Keyword& keyword : list.keywords) {
        ByteWriter record;
        record.U16(static_cast<uint16_t>(keyword.topics.size()));
        // The byte offset of the keyword's first address, taken before its addresses are added. If
        // the first keyword has 2 topics, the second one's offset is 8.
        record.I32(static_cast<int32_t>(addresses.Size()));
        entries.emplace_back(keyword.text, record.Release());
        for (const int32_t topic : keyword.topics) addresses.I32(places.at(topic).header.text);
    }

    const WordWheelSuffixes suffixes = WordWheelSuffixesFor(list.name);
    const auto fileName = [&](std::string_view suffix) { return list.name + std::string(suffix); };
    // Declared before the tree, so that it outlives it.
    const std::unique_ptr<CharTable> characters = FtsDefaultCharTable();
    const CharTable* const context[] = {characters.get()};
    store.WriteTree(fileName(suffixes.tree), list.keyType + std::string("24"), entries, context);

    const BTreePtr tree = BtOpen(fileName(suffixes.tree), store.Store(), kFsReadOnly, context);
    const OrderedFiles files = WalkKeywords(tree.get());
    store.WriteFile(fileName(suffixes.map), files.map);
    if (list.indexed) store.WriteFile(fileName(suffixes.index), files.index.Build());
    if (!suffixes.addresses.empty())
        store.WriteFile(fileName(suffixes.addresses), addresses.View());
}

}  // namespace titlebuilder
