/*
 * Gathers records in memory, writes them in blocks and reads them back through a cached window of
 * up to 100 records. Finish must come before the first Record, which looks in the file and not in
 * the unwritten buffer. A failure stays in status_ and stops further writing.
 */
#include "engine/fts/search/spill_file.h"

#include <algorithm>

#include "engine/twfs/moniker.h"

namespace {

constexpr size_t kBufferSize = 100 * SpillFile::kRecordSize;

}  // namespace

SpillFile::SpillFile(std::string_view prefix) : path_(FmTempFileName(prefix).value_or("")) {
    if (!path_.empty()) file_ = FtsFileCreate(nullptr, path_, {}, FtsFileKind::kPlain, nullptr);
    if (!file_) status_ = kFtsCannotCreate;
}

SpillFile::~SpillFile() {
    file_.reset();  // Windows does not delete an open file.
    if (!path_.empty()) FtsFileDelete(path_);
}

ByteWriter& SpillFile::NextRecord() {
    // Flushes before handing out the writer, since the caller fills in the record after the
    // return.
    if (unwritten_.Size() >= kBufferSize) Flush();
    return unwritten_;
}

void SpillFile::Flush() {
    const Bytes records = unwritten_.Release();
    if (status_ == kOk) status_ = FtsFileWrite(file_.get(), records);
}

Status SpillFile::Finish() {
    Flush();
    return status_;
}

std::optional<ByteReader> SpillFile::Record(uint32_t index) {
    if (index < firstCached_ || index - firstCached_ >= cache_.size() / kRecordSize) {
        // The offset is a signed 32-bit number, so the last index that fits is 107,374,182.
        if (index > INT32_MAX / kRecordSize) return std::nullopt;
        cache_.resize(kBufferSize);
        const auto offset = static_cast<int32_t>(index * kRecordSize);
        // A failed read counts as no bytes; near the end of the file the window is just shorter.
        cache_.resize(std::max(FtsFileReadAt(file_.get(), cache_, offset, nullptr), 0));
        firstCached_ = index;
        if (cache_.size() < kRecordSize) return std::nullopt;
    }
    return ByteReader(ByteSpan(cache_).subspan((index - firstCached_) * kRecordSize, kRecordSize));
}
