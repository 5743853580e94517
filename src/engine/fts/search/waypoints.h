// The format gives no way to a topic in an index entry but decoding all that comes before it. So
// searches note where they pass in the entries of frequent words, and later ones jump there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

struct LeafPlace {
    uint32_t leaf = 0;  // its node number
    uint16_t bit = 0;

    auto operator<=>(const LeafPlace&) const = default;
};

// What a decoder knows between two topics.
struct Waypoint {
    static constexpr size_t kTopicsApart = 8;

    uint64_t runLeft = 0;  // occurrences that still have `length`
    LeafPlace place;
    int32_t topic = 0;  // the last one before it
    uint8_t length = 0;
};

// Of one entry, as far as it has been walked: number n follows (n + 1) * kTopicsApart topics.
using Waypoints = std::vector<Waypoint>;

class WaypointCache {
public:
    // The list of the entry whose bits begin at `start`, which lasts as long as the cache. Null
    // for an entry too short to need one, and when the cache is full.
    Waypoints* Of(LeafPlace start, uint64_t topicCount);

private:
    std::map<LeafPlace, Waypoints> entries_;
    size_t promised_ = 0;  // waypoints, once all the entries have been walked to their ends
};
