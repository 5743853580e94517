// The viewer interface's way to keyword lists. Unless noted, each call forwards to the engine's
// call of the same name without "Viewer", which documents it.
#pragma once

#include <utility>

#include "engine/adt/group.h"
#include "engine/title/word_wheel.h"

// Keyword lists are always opened read-only.
inline WordWheelPtr ViewerWordWheelOpen(TitleRecord* title, std::string_view name) {
    return WordWheelOpen(title, name, /*readOnly=*/true);
}

inline void ViewerWordWheelClose(WordWheelPtr wheel) { WordWheelClose(std::move(wheel)); }

inline int32_t ViewerWordWheelCount(const WordWheel* wheel) { return WordWheelCount(wheel); }

inline int32_t ViewerWordWheelPrefixIndex(WordWheel* wheel, std::string_view prefix) {
    return WordWheelPrefixIndex(wheel, prefix);
}

inline Status ViewerWordWheelGetKey(WordWheel* wheel, int32_t index, std::string& key,
                                    size_t bufferSize = kBtWholeKey) {
    return WordWheelGetKey(wheel, index, key, bufferSize);
}

inline int32_t ViewerWordWheelGetAddresses(WordWheel* wheel, std::string_view keyword,
                                           int32_t first, int32_t count,
                                           std::vector<TextAddress>& addresses) {
    return WordWheelGetAddresses(wheel, keyword, first, count, addresses);
}

inline uint16_t ViewerWordWheelKeyValue(WordWheel* wheel, std::string_view keyword) {
    return WordWheelKeyValue(wheel, keyword);
}

// Also compacts `result`.
Status ViewerWordWheelSearch(WordWheel* wheel, uint16_t flags, std::string_view query,
                             const Group* filter, Group* result);

// The numbers of the keywords that match `query`. Null with 1012 for an empty or missing list, or
// with the search's code; a search that stopped early (2008) gives what it found.
GroupPtr ViewerWordWheelToGroup(WordWheel* wheel, uint16_t flags, std::string_view query,
                                Status& error);
