/*
 * A thread of its own waits for the event that Note sets with each step. If 40 seconds pass
 * without one, it prints the last step and ends the whole process.
 */
#include "watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr DWORD kPatienceMs = 40'000;
constexpr UINT kHungExitCode = 4;

}  // namespace

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    // Wakes the thread at once; otherwise join could wait out the full 40 seconds.
    SetEvent(progress_);
    thread_.join();
    CloseHandle(progress_);
}

void Watchdog::Note(const std::string& step) {
    static const bool traces = std::getenv("SWEEP_TRACE");
    if (traces) {
        std::puts(step.c_str());
        std::fflush(stdout);
    }
    const std::lock_guard lock(mutex_);
    step_ = step;
    SetEvent(progress_);
}

void Watchdog::Watch() {
    for (;;) {
        const bool hung = WaitForSingleObject(progress_, kPatienceMs) == WAIT_TIMEOUT;
        const std::lock_guard lock(mutex_);
        // Tested before `hung`, so a timeout that coincides with the end does not kill the
        // process.
        if (finished_) return;
        if (!hung) continue;
        std::printf("hung after: %s\n", step_.c_str());
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), kHungExitCode);
    }
}
