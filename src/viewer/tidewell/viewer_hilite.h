// The viewer interface's way to search results. Each call forwards to the engine's call of the same
// name without "Viewer", which documents it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/title/title_search.h"

// Only the low 16 bits of `flags` and `nearDistance` reach the engine, so callers must keep both
// at or below 65535.
inline HilitePtr ViewerTitleSearch(TitleRecord* title, uint32_t flags, std::string_view query,
                                   const Group* filter, uintptr_t reserved, uint32_t nearDistance,
                                   Group* result, int32_t* hitCount, uint32_t* indexCount,
                                   ErrorRecord* error) {
    return TitleSearch(title, static_cast<uint16_t>(flags), query, filter, reserved,
                       static_cast<uint16_t>(nearDistance), result, hitCount, indexCount, error);
}

// The copy belongs to the caller, and converts to the shared pointer that ViewerSetHighlights
// takes.
inline std::unique_ptr<HighlightArray> ViewerHiliteCopyTopic(HiliteHandle* hits, int32_t topic) {
    return HiliteCopyTopic(hits, topic);
}

inline Status ViewerHiliteToGroup(HiliteHandle* hits, Group* group) {
    return HiliteToGroup(hits, group);
}

// The engine's status is dropped here, so a caller has only the returned number to go by.
inline int32_t ViewerHiliteHitOccurrences(HiliteHandle* hits, int32_t hit) {
    Status dropped = kOk;
    return HiliteHitOccurrences(hits, hit, dropped);
}

inline int32_t ViewerHiliteGetEntry(HiliteHandle* hits, int32_t hit, int32_t k) {
    return HiliteGetEntry(hits, hit, k);
}

inline int32_t ViewerHiliteHitTopic(HiliteHandle* hits, int32_t hit) {
    return HiliteHitTopic(hits, hit);
}

inline void ViewerHiliteRelease(HiliteHandle* hits) { HiliteRelease(hits); }
