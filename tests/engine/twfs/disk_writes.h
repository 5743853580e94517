// What a store's writes put on the disk, and the bytes that a crash could leave of them.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/os/write_fault.h"
#include "support/temp_dir.h"

// One write that changed the store's bytes.
struct DiskWrite {
    int64_t End() const { return offset + std::ssize(data); }
    bool Overlaps(const DiskWrite& other) const {
        return offset < other.End() && other.offset < End();
    }

    int64_t offset = 0;
    Bytes data;
    int flushesBefore = 0;  // successful flushes of the system's buffers before it
};

// Hears every write of the store at `path` while it lives; writes to other files are left out.
class DiskWrites {
public:
    explicit DiskWrites(std::string path)
        : path_(std::move(path)),
          start_(ReadWholeFile(path_)),
          last_(start_),
          watch_([this](int64_t offset, size_t size) { Wrote(offset, size); },
                 [this] { ++flushes_; }) {}

    const Bytes& Start() const { return start_; }
    const std::vector<DiskWrite>& Writes() const { return writes_; }
    int Flushes() const { return flushes_; }

    // The bytes before write `index`.
    Bytes Before(size_t index) const {
        Bytes bytes = start_;
        for (size_t i = 0; i < index; ++i) Apply(bytes, writes_[i]);
        return bytes;
    }

    // Writes `write`'s bytes, or those in [from, to) of the file, growing the file with zeros.
    static void Apply(Bytes& bytes, const DiskWrite& write, int64_t from = 0,
                      int64_t to = INT64_MAX) {
        from = std::max(from, write.offset);
        to = std::min(to, write.End());
        if (to <= from) return;
        if (std::ssize(bytes) < to) bytes.resize(to);
        std::copy(write.data.begin() + (from - write.offset),
                  write.data.begin() + (to - write.offset), bytes.begin() + from);
    }

private:
    void Wrote(int64_t offset, size_t size) {
        Bytes now = ReadWholeFile(path_);
        if (now == last_) return;  // a temporary file's, or one that changed nothing
        const int64_t end = std::min<int64_t>(offset + size, std::ssize(now));
        writes_.push_back({.offset = offset,
                           .data = Bytes(now.begin() + offset, now.begin() + end),
                           .flushesBefore = flushes_});
        last_ = std::move(now);
    }

    std::string path_;
    Bytes start_;
    Bytes last_;
    std::vector<DiskWrite> writes_;
    int flushes_ = 0;
    WriteWatch watch_;
};
