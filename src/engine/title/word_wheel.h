// Keyword lists ("word wheels"): sorted keywords that can be listed by number, found by a typed
// prefix, and searched by their words. Every call accepts null for a list. Close a title's lists
// before the title.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/error_record.h"
#include "engine/fcmanage/address.h"
#include "engine/fts/search/fts_index.h"
#include "engine/twfs/btree_map.h"

struct Group;
struct TitleRecord;

// Dropping the handle closes the list.
struct WordWheel {
    TitleRecord* title = nullptr;
    BTreePtr keywords;
    BtMapPtr map;
    FsFilePtr addresses;  // Null for a list without them.
    int32_t count = 0;
    ErrorRecord error;  // What `index` reports.
    FtsIndexPtr index;  // Null for a list without one.
};
using WordWheelPtr = std::unique_ptr<WordWheel>;

// What is stored with each keyword.
struct KeywordRecord {
    uint16_t value = 0;
    int32_t addressOffset = 0;  // Of the keyword's addresses, in the address file.
};

inline constexpr uint16_t kNoKeywordValue = 0xFFFF;

// The endings of a list's internal files. Only a list whose name begins with "|" has addresses.
struct WordWheelSuffixes {
    std::string_view tree, map, index, addresses;
};
WordWheelSuffixes WordWheelSuffixesFor(std::string_view name);

// Nullopt when the two together have more than 38 characters.
std::optional<std::string> WordWheelMakeName(std::string_view name, std::string_view suffix);

// Null when the title lacks one of the list's files, its index apart.
WordWheelPtr WordWheelOpen(TitleRecord* title, std::string_view name, bool readOnly);
inline void WordWheelClose(WordWheelPtr) {}

// -1 without a list.
int32_t WordWheelCount(const WordWheel* wheel);

// Keyword `index`, cut to what `bufferSize` bytes hold with a NUL. 1012 without a list, 1037 for an
// index outside it, or the B-tree's code.
Status WordWheelGetKey(WordWheel* wheel, int32_t index, std::string& key,
                       size_t bufferSize = kBtWholeKey);

// 3 for a keyword that is absent, 1 without a list.
Status WordWheelLookup(WordWheel* wheel, std::string_view keyword, KeywordRecord& record);

// kNoKeywordValue for a keyword that is absent.
uint16_t WordWheelKeyValue(WordWheel* wheel, std::string_view keyword);

// False when the keyword is absent or the list is read-only.
bool WordWheelSetKeyValue(WordWheel* wheel, std::string_view keyword, uint16_t value);

// The first keyword that begins with `prefix`; failing that, the last one that sorts before it, or
// the first of all. -1 for an empty or unreadable list.
int32_t WordWheelPrefixIndex(WordWheel* wheel, std::string_view prefix);

// Reads `count` of the keyword's addresses from number `first` on, fewer at the end of the address
// file. Returns the number of bytes that they take, or -1.
int32_t WordWheelGetAddresses(WordWheel* wheel, std::string_view keyword, int32_t first,
                              int32_t count, std::vector<TextAddress>& addresses);

// Adds to `result` the numbers of the keywords that match `query`, whose words are neither stemmed
// nor stopped. `flags` are kQueryAllWords or kQueryAnyWord. 1012 without a list or a query, 1034
// when it has no index, 2001 when the title has no breakers, or the parser's or the search's code.
Status WordWheelSearch(WordWheel* wheel, uint16_t flags, std::string_view query,
                       const Group* filter, Group* result);
