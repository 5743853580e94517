// The units that titles measure in, and their way to pixels.
#pragma once

#include <algorithm>
#include <cstdint>

#include "viewer/records/viewer.h"

inline constexpr int kPointsPerInch = 72;
inline constexpr int kHalfPointsPerInch = 144;
inline constexpr int kTwipsPerInch = 1440;

// Converts the distances of one paragraph or table along one axis.
struct UnitScale {
    int dpi;
    int zoom;
    bool inTwips;  // else half-points

    int64_t Exact(int value) const {
        const int unitsPerInch = inTwips ? kTwipsPerInch : kHalfPointsPerInch;
        return int64_t{value} * dpi * zoom / (unitsPerInch * kNormalZoom);
    }

    int Pixels(int value) const {
        return static_cast<int>(
            std::clamp<int64_t>(Exact(value), -kMaxObjectExtent, kMaxObjectExtent));
    }
};
