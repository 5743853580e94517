// The compressed stream: groups of a flag byte and up to eight tokens. A clear flag bit is a
// literal byte; a set one is a reference of 16 bits, the length in the top 4 and the distance
// below.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t kLzWindowSize = 4096;
inline constexpr size_t kLzMinLength = 3;
inline constexpr size_t kLzMaxLength = 18;
inline constexpr unsigned kLzGroupSize = 8;

// Bytes that repeat earlier ones.
struct LzMatch {
    static LzMatch FromWord(uint16_t word) {
        return {.length = word / kLzWindowSize + kLzMinLength,
                .distance = word % kLzWindowSize + 1};
    }
    uint16_t ToWord() const {
        return static_cast<uint16_t>((length - kLzMinLength) * kLzWindowSize + distance - 1);
    }

    size_t length = 0;
    size_t distance = 0;
};
