// The seam through which tests make a chosen file write fail, as on a full disk.
#pragma once

#include <atomic>

// While one lives, the Nth write of any OsFile (counting from 1) writes nothing and fails with
// OsError::kDiskFull. Only one may live at a time.
class WriteFault {
public:
    enum class Kind { kOnce, kFromThenOn };

    explicit WriteFault(int nth, Kind kind = Kind::kOnce);
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
    ~WriteFault();

    // False when there were fewer than N writes.
    bool Fired() const { return writes_ >= nth_; }

    // Counts one write, and tells the platform file whether to fail it.
    static bool FailsNextWrite();

private:
    const int nth_;
    const Kind kind_;
    std::atomic<int> writes_ = 0;
};
