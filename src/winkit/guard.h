// Stops exceptions where our code returns to Windows or to the host, which cannot unwind them.
#pragma once

namespace winkit {

// The result of `work()`, or `fallback` when it throws.
template <typename Result, typename Work>
Result Guarded(Result fallback, Work&& work) noexcept {
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

// Runs `work()`; false when it threw.
template <typename Work>
bool Guarded(Work&& work) noexcept {
    return Guarded(false, [&] {
        work();
        return true;
    });
}

}  // namespace winkit
