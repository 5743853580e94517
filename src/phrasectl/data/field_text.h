// How the control reads the fields of its tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Without white space at either end.
std::string Trimmed(std::string_view text);

// The whole number at the start of `text`, held to 32 bits; 0 when there is none.
int32_t LeadingNumber(std::string_view text);

// Some writers end their memos with a NUL, and leave anything behind it.
inline std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// The query for the rows whose numeric `field` holds `value`.
inline std::string NumberQuery(std::string_view field, int32_t value) {
    return std::string(field) + " = " + std::to_string(value);
}
