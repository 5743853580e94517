// A full-text index in a temporary file of its own, and short ways of asking it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/common/fts_status.h"
#include "engine/fts/search/fts_index.h"
#include "engine/fts/search/query_parser.h"
#include "support/temp_dir.h"
#include "titlebuilder/index_writer.h"

using TopicNumbers = std::vector<int32_t>;

// Slots 0 to 5 break words, numbers, dates, times, epochs and stemmed words.
BreakerTable AllBreakers();

// The index of texts that are topics 0, 1, 2 and so on.
Bytes IndexOfTexts(std::initializer_list<std::string_view> texts, const IndexOptions& options = {});

// Both throw when the list cannot be read.
TopicNumbers TopicsOf(HitList* list);
std::vector<HitOccurrence> OccurrencesOf(HitList* list, uint32_t hit);

struct TestIndex {
    static constexpr uint16_t kPlainSearch = kSearchIndexOrder | kSearchInMemory;

    // `index` is null when the file does not open.
    explicit TestIndex(ByteSpan file, AbortCallback callback = nullptr, uintptr_t callbackData = 0);

    // Null when parsing or searching fails.
    HitListPtr Search(std::string_view query, uint16_t flags = kPlainSearch,
                      Group* group = nullptr);

    // Throws when the search gives no result.
    TopicNumbers Topics(std::string_view query, uint16_t flags = kPlainSearch);

    TempDir folder;
    ErrorRecord error;
    FtsIndexPtr index;
    BreakerTable breakers = AllBreakers();
    QueryRequest request{.breakers = &breakers};  // for each search, but for its text
};
