// Baggage: the extra files of a title (pictures, sounds, data), inside its store or on disk.
//
// Every call reports through `error`, kOk included, and does nothing when that is null. Close a
// title's baggage before the title.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "bytes/bytes.h"
#include "engine/common/status.h"
#include "engine/twfs/file_sys.h"

struct TitleRecord;

// One of the two is open. Dropping the handle closes it.
struct BaggageHandle {
    FsFilePtr inTitle;
    Fid onDisk;
};
using BaggagePtr = std::unique_ptr<BaggageHandle>;

// In a title, the name is also tried in upper case. On disk, `title` is not needed.
BaggagePtr BaggageOpen(TitleRecord* title, std::string_view name, bool inTitle, Status* error);

// Takes the handle over, so it closes even without `error`.
void BaggageClose(BaggagePtr baggage, Status* error);

// Each gives -1 on failure. A read is short only at the end of the file.
int32_t BaggageSize(BaggageHandle* baggage, Status* error);
int32_t BaggageSeek(BaggageHandle* baggage, int32_t offset, SeekOrigin origin, Status* error);
int32_t BaggageRead(BaggageHandle* baggage, std::span<uint8_t> buffer, Status* error);
int32_t BaggageSeekRead(BaggageHandle* baggage, int32_t offset, SeekOrigin origin,
                        std::span<uint8_t> buffer, Status* error);

// `count` bytes from `start`, padded with zeros past the end of the file. A count of 0 means up to
// the end. `bytesRead` may be null.
std::optional<Bytes> BaggageReadRange(TitleRecord* title, std::string_view name, bool inTitle,
                                      int32_t start, int32_t count, int32_t* bytesRead,
                                      Status* error);

// Seeks to `start` and makes the zero-filled buffer for such a range.
std::optional<Bytes> BaggagePrepareRange(BaggageHandle& baggage, int32_t start, int32_t count,
                                         Status& error);
