#include <algorithm>
#include <cstring>

#include "engine/lz/lz.h"
#include "engine/lz/lz_format.h"

namespace {

// So much more input yields at least kLzMaxLength more bytes, unless the stream is malformed.
constexpr size_t kAmpleInput = 2 * kLzMaxLength;

// Returns the number of bytes copied to `out`, which has `room` for them.
size_t CopyMatch(uint8_t* out, size_t room, LzMatch match, bool moreFollows) {
    const uint8_t* from = out - match.distance;
    if (moreFollows && match.distance >= kLzMaxLength && room >= kLzMaxLength) {
        // A copy of fixed size is much the fastest, and what follows overwrites its excess.
        std::memcpy(out, from, kLzMaxLength);
        return match.length;
    }
    const size_t length = std::min(match.length, room);
    for (size_t i = 0; i < length; ++i) out[i] = from[i];  // may read what it has just written
    return length;
}

}  // namespace

size_t LzDecompress(ByteSpan source, std::span<uint8_t> destination) {
    constexpr unsigned kGroupDone = 1;  // a marker above the flag bits, shifted down with them
    ByteReader in(source);
    size_t written = 0;
    for (unsigned flags = kGroupDone; written < destination.size(); flags >>= 1) {
        if (flags == kGroupDone) flags = in.U8() | kGroupDone << kLzGroupSize;
        if (in.AtEnd()) break;
        if ((flags & 1) == 0) {
            destination[written++] = in.U8();
            continue;
        }
        const LzMatch match = LzMatch::FromWord(in.U16());
        if (!in.Ok() || match.distance > written) break;
        written += CopyMatch(&destination[written], destination.size() - written, match,
                             in.Remaining() >= kAmpleInput);
    }
    return written;
}
