// The places that a pane's Back steps return to.
#pragma once

#include <deque>
#include <optional>

#include "engine/fcmanage/address.h"
#include "viewer/records/viewer_types.h"

struct ViewPlace {
    RecordAddress record = kNoAddress;
    Region region = Region::kScrolling;
    int32_t scroll = 0;
};

class History {
public:
    // The oldest place is forgotten when there is no more room.
    void Push(const ViewPlace& place) {
        if (places_.size() == kCapacity) places_.pop_front();
        places_.push_back(place);
    }

    // Takes out the newest place.
    std::optional<ViewPlace> Pop() {
        if (places_.empty()) return std::nullopt;
        const ViewPlace place = places_.back();
        places_.pop_back();
        return place;
    }

    void Clear() { places_.clear(); }

private:
    static constexpr size_t kCapacity = 19;

    std::deque<ViewPlace> places_;
};
