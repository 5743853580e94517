/*
 * Lets a test object step into the writes and flushes of OsFile. Each constructor puts its object
 * in a global pointer and the destructor clears it; the static methods read that pointer, so with
 * no object alive they do nothing. An object must outlive the calls that use it.
 */
#include "engine/os/write_fault.h"

#include <algorithm>
#include <utility>

namespace {

std::atomic<WriteFault*> activeFault = nullptr;
std::atomic<FlushFault*> activeFlushFault = nullptr;
std::atomic<WriteWatch*> activeWatch = nullptr;

}  // namespace

WriteFault::WriteFault(int nth, Kind kind, Tear tear) : nth_(nth), kind_(kind), tear_(tear) {
    activeFault = this;
}

WriteFault::~WriteFault() { activeFault = nullptr; }

std::optional<size_t> WriteFault::FailsNextWrite(int64_t offset, size_t size) {
    WriteFault* fault = activeFault;
    if (!fault) return std::nullopt;
    const int write = ++fault->writes_;
    // With nth 3, kOnce fails the third write alone and kFromThenOn the third and all later ones.
    const bool fails = fault->kind_ == Kind::kOnce ? write == fault->nth_ : write >= fault->nth_;
    if (!fails) return std::nullopt;
    switch (fault->tear_) {
        case Tear::kNothing: return 0;
        case Tear::kEverything: return size;
        case Tear::kWholeSectors: {
            // Keeps the bytes up to the last sector boundary: 600 bytes at 500 end at 1100, so
            // 1024 - 500 = 524 stay. 50 bytes at 100 reach no boundary, and the negative result
            // becomes 0.
            const int64_t lastBoundary =
                (offset + static_cast<int64_t>(size)) / kSectorSize * kSectorSize;
            return static_cast<size_t>(std::max<int64_t>(lastBoundary - offset, 0));
        }
    }
    return 0;
}

FlushFault::FlushFault(int nth, WriteFault::Kind kind) : nth_(nth), kind_(kind) {
    activeFlushFault = this;
}

FlushFault::~FlushFault() { activeFlushFault = nullptr; }

bool FlushFault::FailsNextFlush() {
    FlushFault* fault = activeFlushFault;
    if (!fault) return false;
    const int flush = ++fault->flushes_;
    return fault->kind_ == WriteFault::Kind::kOnce ? flush == fault->nth_ : flush >= fault->nth_;
}

WriteWatch::WriteWatch(WriteHandler afterWrite, std::function<void()> afterFlush)
    : afterWrite_(std::move(afterWrite)), afterFlush_(std::move(afterFlush)) {
    activeWatch = this;
}

WriteWatch::~WriteWatch() { activeWatch = nullptr; }

void WriteWatch::Wrote(int64_t offset, size_t size) {
    if (WriteWatch* watch = activeWatch) watch->afterWrite_(offset, size);
}

void WriteWatch::Flushed() {
    if (WriteWatch* watch = activeWatch) watch->afterFlush_();
}
