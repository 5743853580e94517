// Turns a hang into a failure that says where it happened.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    Watchdog() = default;
    ~Watchdog();

    // Unless the next step is noted in time, this one is printed and the process ends. With
    // SWEEP_TRACE set in the environment, every step is printed as it comes.
    void Note(const std::string& step);

private:
    void Watch();

    const HANDLE progress_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    std::mutex mutex_;
    std::string step_;
    bool finished_ = false;
    std::thread thread_{[this] { Watch(); }};
};
