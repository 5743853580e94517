// The viewer interface's way to baggage files and background reads. Each call forwards to the
// engine's call of the same name without "Viewer", which documents it.
#pragma once

#include <utility>

#include "engine/title/async_read.h"
#include "engine/title/baggage.h"

// The caller owns the returned handle until it moves it into ViewerBaggageClose. The calls in
// between take a plain pointer and leave the ownership where it is.
inline BaggagePtr ViewerBaggageOpen(TitleRecord* title, std::string_view name, bool inTitle,
                                    Status* error) {
    return BaggageOpen(title, name, inTitle, error);
}

inline void ViewerBaggageClose(BaggagePtr baggage, Status* error) {
    // Set before the close, so that `error` holds kOk unless BaggageClose stores something else. A
    // null `error` is skipped.
    if (error) *error = kOk;
    BaggageClose(std::move(baggage), error);
}

inline int32_t ViewerBaggageSeek(BaggageHandle* baggage, int32_t offset, SeekOrigin origin,
                                 Status* error) {
    return BaggageSeek(baggage, offset, origin, error);
}

inline int32_t ViewerBaggageRead(BaggageHandle* baggage, std::span<uint8_t> buffer, Status* error) {
    return BaggageRead(baggage, buffer, error);
}

inline int32_t ViewerBaggageSize(BaggageHandle* baggage, Status* error) {
    return BaggageSize(baggage, error);
}

inline int32_t ViewerBaggageSeekRead(BaggageHandle* baggage, int32_t offset, SeekOrigin origin,
                                     std::span<uint8_t> buffer, Status* error) {
    return BaggageSeekRead(baggage, offset, origin, buffer, error);
}

// The bytes come back in a buffer of their own, with no handle to close. On failure the result is
// nullopt and the code is in `error`, which GroupFileLoad relies on when it makes the same engine
// call.
inline std::optional<Bytes> ViewerBaggageReadRange(TitleRecord* title, std::string_view name,
                                                   bool inTitle, int32_t start, int32_t count,
                                                   int32_t* bytesRead, Status* error) {
    return BaggageReadRange(title, name, inTitle, start, count, bytesRead, error);
}

// Four of these arguments are plain int32_t, so the compiler cannot notice a swap: `bytesNow` and
// `chunkSize` come before the name, `start` and `count` after `inTitle`.
inline AsyncReadPtr ViewerAsyncReadStart(TitleRecord* title, AsyncReadCallback callback, void* user,
                                         int32_t bytesNow, int32_t chunkSize, std::string_view name,
                                         bool inTitle, int32_t start, int32_t count,
                                         Status* error) {
    return AsyncReadStart(title, callback, user, bytesNow, chunkSize, name, inTitle, start, count,
                          error);
}

// `buffer` receives a pointer to the bytes instead of being filled with them, and they are const:
// to be read, not changed.
inline Status ViewerAsyncReadStatus(const AsyncRead* read, int32_t* bytesRead, int32_t* total,
                                    const uint8_t** buffer) {
    return AsyncReadStatus(read, bytesRead, total, buffer);
}

// Taking the pointer by value ends the caller's ownership, whatever status comes back.
inline Status ViewerAsyncReadClose(AsyncReadPtr read) { return AsyncReadClose(std::move(read)); }

inline Status ViewerAsyncReadPause(AsyncRead* read, bool wake) {
    return AsyncReadPause(read, wake);
}
