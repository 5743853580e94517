// The run-length packing of stored pictures: a control byte n is followed by n - 0x80 literal bytes
// when its top bit is set, and otherwise by one byte to repeat n times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "bytes/bytes.h"

// Stops at the end of either buffer; returns the number of bytes written.
size_t RleDecompress(ByteSpan source, std::span<uint8_t> destination);

// Fills the destination from its last byte towards its first. Returns the number of bytes written,
// or nullopt when they do not fit.
std::optional<size_t> RleDecompressBackward(ByteSpan source, std::span<uint8_t> destination);

Bytes RleCompress(ByteSpan source);
