// Full-text search of a title, and the tables that it takes from the title.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/fts/search/fts_index.h"
#include "engine/fts/search/hilite.h"
#include "engine/fts/search/query_parser.h"

struct TitleRecord;

// Each is loaded on first use and belongs to the title. Null when it cannot be had.
FtsIndex* TitleIndex(TitleRecord* title);
BreakerTable* TitleBreakerTable(TitleRecord* title);
const OpTable* TitleOpTable(TitleRecord* title);

// Parses and runs `query`. `flags` are kQueryAllWords or kQueryAnyWord, plus those of FtsSearch;
// `filter` limits the topics searched, and `result` receives those found with kSearchMarkGroup.
// Both groups and the three outputs may be null. On failure the result is null and `parseError`
// holds the parser's code and position, or else 2001 with neither position nor line, which is
// also all that an empty query gives.
HilitePtr TitleSearch(TitleRecord* title, uint16_t flags, std::string_view query,
                      const Group* filter, uintptr_t reserved, uint16_t nearDistance, Group* result,
                      int32_t* hitCount, uint32_t* indexCount, ErrorRecord* parseError);
