// Arithmetic on tick counts, which wrap around every 49 days.
#pragma once

#include <windows.h>

#include <cstdint>

// Milliseconds from `earlier` to `later`; negative when they are the other way round.
inline int32_t TicksBetween(DWORD earlier, DWORD later) {
    return static_cast<int32_t>(later - earlier);
}

// A moment to wait for. One that was never set has passed.
class Deadline {
public:
    void Set(DWORD now, int64_t delayMs) {
        start_ = now;
        delayMs_ = delayMs;
        isSet_ = true;
    }

    bool HasPassed(DWORD now) const {
        const int32_t elapsed = TicksBetween(start_, now);
        return !isSet_ || elapsed > delayMs_ || elapsed < -kMaxMessageAgeMs;
    }

private:
    // A timer message may be stamped a little before the start. Anything that seems much earlier
    // is in truth weeks later.
    static constexpr int32_t kMaxMessageAgeMs = 60 * 60 * 1000;

    DWORD start_ = 0;
    int64_t delayMs_ = 0;
    bool isSet_ = false;
};
