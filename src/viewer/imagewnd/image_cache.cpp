/*
 * A queue of picture bytes in order of insertion: lookups do not renew an entry, so the one added
 * first is the first to go.
 */
#include "viewer/imagewnd/image_cache.h"

#include <algorithm>

#include "engine/common/ascii.h"

void ImageCacheCreate(ImageCache& cache, size_t capacity) {
    // Cleared before the capacity changes, since ImageCacheTake tests for exactly full.
    ImageCacheClear(cache);
    cache.capacity = capacity;
}

void ImageCacheClear(ImageCache& cache) { cache.entries.clear(); }

bool ImageCacheFreeOldest(ImageCache& cache) {
    if (cache.entries.empty()) return false;
    cache.entries.pop_front();
    return true;
}

// The new entry is blank for the caller to fill. With capacity 0 there is nothing to evict, hence
// null.
ImageCache::Entry* ImageCacheTake(ImageCache& cache) {
    if (cache.entries.size() == cache.capacity && !ImageCacheFreeOldest(cache)) return nullptr;
    return &cache.entries.emplace_back();
}

const ImageCache::Entry* ImageCacheFind(const ImageCache& cache, std::string_view key) {
    const auto found = std::ranges::find_if(
        cache.entries, [&](const auto& entry) { return EqualsIgnoringCase(entry.key, key); });
    return found != cache.entries.end() ? &*found : nullptr;
}

// Compares the shared pointers, not the bytes: equal contents in another buffer do not match.
const ImageCache::Entry* ImageCacheFindData(const ImageCache& cache, const ImageBytes& bytes) {
    const auto found = std::ranges::find(cache.entries, bytes, &ImageCache::Entry::bytes);
    return found != cache.entries.end() ? &*found : nullptr;
}
