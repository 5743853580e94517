/*
 * Keeps a list of waypoints for each index entry that is long enough, and limits their total by
 * counting a list's full size when it is made.
 */
#include "engine/fts/search/waypoints.h"

namespace {

constexpr uint64_t kMinTopics = 256;
constexpr size_t kMaxCacheBytes = 2 << 20;

}  // namespace

Waypoints* WaypointCache::Of(LeafPlace start, uint64_t topicCount) {
    if (topicCount < kMinTopics) return nullptr;
    if (const auto known = entries_.find(start); known != entries_.end()) return &known->second;

    const uint64_t needed = topicCount / Waypoint::kTopicsApart;
    // An entry of 256 topics is charged for 32 waypoints at once.
    if (promised_ + needed > kMaxCacheBytes / sizeof(Waypoint)) return nullptr;
    promised_ += static_cast<size_t>(needed);
    Waypoints& waypoints = entries_[start];
    waypoints.reserve(static_cast<size_t>(needed));
    return &waypoints;
}
