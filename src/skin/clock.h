// The work of the module's one timer: ending a stale hover, ageing the cache and running the
// timers of the objects.
#pragma once

#include <windows.h>

#include "skin/core/ticks.h"

class SubClock {
public:
    static constexpr UINT kPeriodMs = 10;

    // Does what is due at the tick count `now`.
    void Tick(DWORD now);

private:
    Deadline hoverCheck_;
    Deadline purge_;
};

// Drops the cached objects that have not been used for five minutes, or all that are not in use
// when less than a fifth of the system's resources is free.
void SubAgeCache(DWORD now, int freeResourcesPercent);
