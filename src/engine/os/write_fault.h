// The seams through which tests make a chosen file write fail, as on a full disk, and watch what
// reaches the disk.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// While one lives, the Nth write of any OsFile (counting from 1) fails with OsError::kDiskFull.
// Only one may live at a time.
class WriteFault {
public:
    enum class Kind { kOnce, kFromThenOn };

    // How much of a failing write reaches the disk all the same. A disk writes whole sectors, so a
    // write tears only where it crosses a sector boundary of the file; kEverything is a write that
    // was done but reported failure.
    enum class Tear { kNothing, kWholeSectors, kEverything };
    static constexpr int64_t kSectorSize = 512;

    explicit WriteFault(int nth, Kind kind = Kind::kOnce, Tear tear = Tear::kNothing);
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
    ~WriteFault();

    // False when there were fewer than N writes.
    bool Fired() const { return writes_ >= nth_; }

    // Counts one write of `size` bytes at `offset`. Nullopt lets it through; otherwise the platform
    // file writes that many of its first bytes and then fails it.
    static std::optional<size_t> FailsNextWrite(int64_t offset, size_t size);

private:
    const int nth_;
    const Kind kind_;
    const Tear tear_;
    std::atomic<int> writes_ = 0;
};

// While one lives, the Nth flush of any OsFile's buffers (counting from 1) fails, as after an I/O
// error, and puts nothing on the disk: the system may have dropped what it covered. Only one may
// live at a time.
class FlushFault {
public:
    explicit FlushFault(int nth, WriteFault::Kind kind = WriteFault::Kind::kOnce);
    FlushFault(const FlushFault&) = delete;
    FlushFault& operator=(const FlushFault&) = delete;
    ~FlushFault();

    // False when there were fewer than N flushes.
    bool Fired() const { return flushes_ >= nth_; }

    // Counts one flush; true when it must fail.
    static bool FailsNextFlush();

private:
    const int nth_;
    const WriteFault::Kind kind_;
    std::atomic<int> flushes_ = 0;
};

// While one lives, it hears of each write that an OsFile completed and of each flush of the
// system's buffers that succeeded. Only one may live at a time.
class WriteWatch {
public:
    using WriteHandler = std::function<void(int64_t offset, size_t size)>;
    WriteWatch(WriteHandler afterWrite, std::function<void()> afterFlush);
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;
    ~WriteWatch();

    static void Wrote(int64_t offset, size_t size);
    static void Flushed();

private:
    WriteHandler afterWrite_;
    std::function<void()> afterFlush_;
};
