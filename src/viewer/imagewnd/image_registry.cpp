/*
 * Keeps one record per thread, holding its picture handlers and an optional picture cache, in a
 * map keyed by thread id. Handlers for everyone sit in a record of their own, under an id that no
 * thread has. Registering a handler or setting a cache size creates the record on demand, while
 * lookups never do. Freeing a thread's record drops its handlers and cache together.
 */
#include "viewer/imagewnd/image_registry.h"

#include <map>
#include <new>
#include <vector>

#include "viewer/imagewnd/dib_image.h"

namespace {

// Windows gives no thread the id 0.
constexpr DWORD kAllThreads = 0;

struct ThreadRecord {
    std::vector<ImageHandler> handlers;
    std::optional<ImageCache> cache;
};

std::map<DWORD, ThreadRecord> registry;

ThreadRecord* ImageThreadFind(DWORD thread) {
    const auto found = registry.find(thread);
    return found != registry.end() ? &found->second : nullptr;
}

// The reference holds only until the next handler is added, which may move the vector's contents.
ImageHandler& ImageHandlerFindOrAdd(DWORD thread, std::string_view name, uint8_t flags) {
    std::vector<ImageHandler>& handlers = registry[thread].handlers;
    for (ImageHandler& handler : handlers) {
        if (handler.name == name && handler.flags == flags) return handler;
    }
    return handlers.emplace_back(ImageHandler{std::string(name), flags, {}});
}

std::optional<ImageHandler> ImageHandlerMatch(DWORD thread, ByteSpan data, bool skipSelfReading) {
    const ThreadRecord* record = ImageThreadFind(thread);
    if (!record) return std::nullopt;
    for (const ImageHandler& handler : record->handlers) {
        // Every text starts with an empty name, so such a handler would match all data. Among the
        // others the first one registered wins, not the longest name.
        if (handler.name.empty() || (skipSelfReading && handler.ReadsSource())) continue;
        if (AsText(data).starts_with(handler.name)) return handler;
    }
    return std::nullopt;
}

}  // namespace

bool RegisterImageHandler(bool thisThreadOnly, std::string_view name, uint8_t flags,
                          ImageCallbacks callbacks) try {
    if (!callbacks.load) callbacks.load = DibImageLoad;
    if (!callbacks.draw) callbacks.draw = DibImageDraw;
    if (!callbacks.free) callbacks.free = DibImageFree;
    const DWORD thread = thisThreadOnly ? GetCurrentThreadId() : kAllThreads;
    // Names are cut to four bytes before the search, so two that differ only after that share one
    // entry.
    ImageHandlerFindOrAdd(thread, name.substr(0, kMaxHandlerName), flags).callbacks = callbacks;
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

std::optional<ImageHandler> ImageHandlerChoose(ByteSpan data, bool skipSelfReading) {
    auto own = ImageHandlerMatch(GetCurrentThreadId(), data, skipSelfReading);
    return own ? own : ImageHandlerMatch(kAllThreads, data, skipSelfReading);
}

ImageCache* ImageThreadCache() {
    ThreadRecord* record = ImageThreadFind(GetCurrentThreadId());
    return record && record->cache ? &*record->cache : nullptr;
}

void ImageCacheSetSize(size_t capacity) {
    // emplace discards any earlier cache, so a change of size starts over and pointers from
    // ImageThreadCache become invalid.
    ImageCacheCreate(registry[GetCurrentThreadId()].cache.emplace(), capacity);
}

void ImageCacheFlush() {
    if (ImageCache* cache = ImageThreadCache()) ImageCacheClear(*cache);
}

bool ImageRegistryIsEmpty() { return registry.empty(); }

void ImageThreadFree(DWORD thread) { registry.erase(thread); }

void ImageRegistryFreeAll() { registry.clear(); }
