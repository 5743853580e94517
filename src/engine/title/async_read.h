// Background reads: a worker thread fills a buffer from a baggage file, chunk by chunk.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/common/status.h"

struct AsyncRead;
struct TitleRecord;

// Dropping the handle is AsyncReadClose.
struct AsyncReadCloser {
    void operator()(AsyncRead* read) const;
};
using AsyncReadPtr = std::unique_ptr<AsyncRead, AsyncReadCloser>;

// Called on the worker thread after each chunk. It may pause, query or close the read, but must not
// wait for another thread that closes it.
using AsyncReadCallback = void (*)(void* user);

inline constexpr Status kAsyncNoWorker = 2001;

// Reads `bytesNow` bytes of the range at once; the worker reads the rest once AsyncReadPause wakes
// it. A chunk size of 0 means 1024, and the range is that of BaggageReadRange. Null on failure.
AsyncReadPtr AsyncReadStart(TitleRecord* title, AsyncReadCallback callback, void* user,
                            int32_t bytesNow, int32_t chunkSize, std::string_view name,
                            bool inTitle, int32_t start, int32_t count, Status* error);

// Wakes the worker, or holds it after its current chunk.
Status AsyncReadPause(AsyncRead* read, bool wake);

// Returns the read's error; the outputs may be null. The first `*bytesRead` bytes of the buffer are
// final, and the read is complete when they reach `*total`, which drops if the file ends early.
Status AsyncReadStatus(const AsyncRead* read, int32_t* bytesRead, int32_t* total,
                       const uint8_t** buffer);

// Waits for a callback under way; once this returns no callback runs, and the title may be closed.
Status AsyncReadClose(AsyncReadPtr read);
