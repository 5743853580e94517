// Byte-string helpers of the full-text modules. Words are stored with a length byte in front; in
// memory they are the bytes alone.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bytes/bytes.h"

inline std::string_view FtsReadPascal(ByteReader& in) { return in.Text(in.U8()); }

inline bool FtsPascalDiffers(std::string_view a, std::string_view b) { return a != b; }

// The difference of the first unequal bytes, taken as unsigned, else that of the lengths.
inline int FtsComparePascal(std::string_view a, std::string_view b) {
    const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (x != a.end() && y != b.end()) return static_cast<uint8_t>(*x) - static_cast<uint8_t>(*y);
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// Compares the first `count` bytes with bit 5 set, which folds the case of ASCII letters.
inline bool FtsTextCaseDiffers(std::string_view a, std::string_view b, size_t count) {
    constexpr char kCaseBit = 0x20;
    a = a.substr(0, count);
    b = b.substr(0, count);
    return !std::equal(a.begin(), a.end(), b.begin(), b.end(),
                       [](char x, char y) { return (x | kCaseBit) == (y | kCaseBit); });
}

// Seven bits a byte, lowest first; bit 7 announces another byte. More than five fail the reader.
inline uint32_t FtsReadVarint(ByteReader& in) {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const uint8_t byte = in.U8();
        value |= (byte & 0x7Fu) << shift;
        if (byte < 0x80) return value;
    }
    in.Fail();
    return 0;
}
