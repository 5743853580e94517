// A temporary file of fixed-size records, in which a hit list waits instead of taking up memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bytes/bytes.h"
#include "engine/fts/common/fts_file.h"

// First written from start to end, then read in any order. The file goes with the object.
class SpillFile {
public:
    static constexpr size_t kRecordSize = 20;

    // The file's name begins with `prefix`.
    explicit SpillFile(std::string_view prefix);
    SpillFile(const SpillFile&) = delete;
    SpillFile& operator=(const SpillFile&) = delete;
    ~SpillFile();

    // Where the caller writes the next record.
    ByteWriter& NextRecord();

    // Ends the writing. Gives the first failure since the object was made.
    Status Finish();

    // Valid until the next call; nothing when the record cannot be read.
    std::optional<ByteReader> Record(uint32_t index);

private:
    void Flush();

    std::string path_;
    FtsFilePtr file_;
    Status status_ = kOk;
    ByteWriter unwritten_;
    Bytes cache_;
    uint32_t firstCached_ = 0;
};
