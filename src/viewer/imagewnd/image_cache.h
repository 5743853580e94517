// Keeps the bytes of the pictures that were loaded last.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "bytes/bytes.h"

using ImageBytes = std::shared_ptr<const Bytes>;

struct ImageCache {
    struct Entry {
        std::string key;
        ImageBytes bytes;
    };
    size_t capacity = 0;
    std::deque<Entry> entries;  // the oldest first
};

// Empties the cache and gives it room for `capacity` pictures.
void ImageCacheCreate(ImageCache& cache, size_t capacity);
void ImageCacheClear(ImageCache& cache);
bool ImageCacheFreeOldest(ImageCache& cache);

// A new entry, for which the oldest may have to go; null when the cache has no room at all.
ImageCache::Entry* ImageCacheTake(ImageCache& cache);

// Null when there is none. Keys compare without regard to case.
const ImageCache::Entry* ImageCacheFind(const ImageCache& cache, std::string_view key);
const ImageCache::Entry* ImageCacheFindData(const ImageCache& cache, const ImageBytes& bytes);
