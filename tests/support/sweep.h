// The rounds of a seeded random test.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// In `./dev test` a sweep makes the same few rounds every time. `./dev fuzz` runs the tests of
// files named *sweep_test.cpp with SWEEP_SECONDS set, and a sweep then goes on for that long.
// SWEEP_SEED names the first seed, to repeat a round that failed.
//
//     for (Sweep sweep(200); sweep.Next();) { std::mt19937 random(sweep.Seed()); ... }
class Sweep {
public:
    explicit Sweep(uint32_t rounds);

    // Moves to the next round and prints its seed, for a crash to leave behind. False at the end.
    bool Next();
    uint32_t Seed() const { return seed_; }

private:
    uint32_t seed_;
    uint32_t roundsLeft_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};
