/*
 * Counts out the rounds of a random test, up to a number or a deadline, each with the next seed.
 */
#include "support/sweep.h"

#include <cstdio>
#include <cstdlib>

namespace {

uint32_t Setting(const char* name, uint32_t fallback) {
    const char* text = std::getenv(name);
    return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

}  // namespace

// Starts one below the first seed, since Next() adds one before each round.
Sweep::Sweep(uint32_t rounds) : seed_(Setting("SWEEP_SEED", 1) - 1), roundsLeft_(rounds) {
    if (const uint32_t seconds = Setting("SWEEP_SECONDS", 0))
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}

bool Sweep::Next() {
    // With a deadline set, the number of rounds plays no part.
    if (deadline_ ? std::chrono::steady_clock::now() >= *deadline_ : roundsLeft_-- == 0) {
        std::printf("\n");
        return false;
    }
    std::printf("%u ", ++seed_);
    std::fflush(stdout);
    return true;
}
