// The engine's compression: LZSS with a 4096-byte window, for topic blocks, phrases and pictures.
//
// Decompression is reentrant. The compressor's tables and callbacks are module-wide, so only one
// compression may run at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "bytes/bytes.h"
#include "engine/common/status.h"

// Returns the number of bytes written. Stops quietly at the end of either span or at a malformed
// reference; only in the latter case may bytes past the result have changed.
size_t LzDecompress(ByteSpan source, std::span<uint8_t> destination);

// No stream of `compressedSize` bytes expands to more: a bound for sizes that a file claims.
constexpr uint64_t LzMaxExpandedSize(uint64_t compressedSize) { return compressedSize * 9; }

// An empty input gives an empty stream. So does a cancelled compression, with kFsCancelled.
Bytes LzCompress(ByteSpan source, Status* status = nullptr);

// LzCompress with a chosen argument for the start callback.
Bytes LzCompressLarge(int32_t startArgument, ByteSpan source, Status* status = nullptr);

// A run of input bytes that stay literals and that no reference reads, so that they can be
// overwritten in the compressed stream later (see lz_patch.h).
struct LzCheckpoint {
    static constexpr uint16_t kNoFlagBytes = 0xFFFF;  // as flagBit: the bytes are not compressed

    size_t inputOffset = 0;
    uint16_t length = 0;  // 0 counts as 1

    // Set by the compressor when it gets that far: where the run's first byte went.
    size_t outputPosition = 0;
    uint16_t flagBit = kNoFlagBytes;
};

// Compresses until the stream has `capacity` bytes (0: no limit), and reports how much of the input
// it holds. `checkpoints` are in input order.
Bytes LzCompressCheckpoints(int32_t startArgument, ByteSpan source, size_t capacity,
                            size_t* consumed, std::span<LzCheckpoint> checkpoints,
                            Status* status = nullptr);

// Null removes a callback.
void LzSetPollCallback(bool (*keepGoing)());  // asked once in 256 tokens
void LzSetStatusCallback(void (*showStatus)(const char* text));
void LzSetStartCallback(void (*started)(int32_t startArgument));
void LzSetEndCallback(void (*ended)(size_t lastFlagPosition));

// The tables are kept between these two calls. Without them each compression makes its own.
bool LzAllocTables();
void LzFreeTables();
