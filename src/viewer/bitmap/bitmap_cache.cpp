/*
 * Looks pictures up by number in a list kept in order of use, which Use and Add maintain from the
 * front.
 */
#include "viewer/bitmap/bitmap_cache.h"

#include <algorithm>

BitmapCache::Slot* BitmapCache::Find(int number) {
    const auto slot = std::ranges::find(slots_, number, &Slot::number);
    return slot != slots_.end() ? &*slot : nullptr;
}

BitmapCache::Slot* BitmapCache::Use(int number) {
    const auto slot = std::ranges::find(slots_, number, &Slot::number);
    if (slot == slots_.end()) return nullptr;
    // Splicing relinks the node, so slot pointers and the rendering survive.
    slots_.splice(slots_.begin(), slots_, slot);
    return &*slot;
}

void BitmapCache::Add(int number, std::shared_ptr<const Picture> picture) {
    if (slots_.size() == kSlotCount) slots_.pop_back();
    slots_.push_front({number, std::move(picture)});
}
