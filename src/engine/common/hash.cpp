#include "engine/common/hash.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/common/ascii.h"

namespace {

constexpr uint32_t kRadix = 43;

// '1' to '9' are 1 to 9, and the letters of either case 17 to 42.
int CharacterValue(char character) {
    switch (character) {
        case '0': return 10;
        case '!': return 11;
        case '.': return 12;
        case '_': return 13;
    }
    const int code = static_cast<int8_t>(character);
    return code <= 'Z' ? code - '0' : code - '0' - ('a' - 'A');
}

std::optional<uint32_t> SpelledOutHash(std::string_view name) {
    if (name.size() != 10 || !name.starts_with("0x")) return std::nullopt;
    uint32_t hash = 0;
    const char* end = name.data() + name.size();
    if (std::from_chars(name.data() + 2, end, hash, 16).ptr != end) return std::nullopt;
    return hash;
}

}  // namespace

bool HashIsValidName(std::string_view name) {
    return !name.empty() && name.front() != '!' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '!' || c == '.' || c == '_';
           });
}

uint32_t HashName(std::string_view name) {
    if (const auto hash = SpelledOutHash(name)) return *hash;
    uint32_t hash = 0;
    for (const char character : name) hash = hash * kRadix + CharacterValue(character);
    return hash == 0 ? 1 : hash;
}
