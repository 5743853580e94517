#include "phrasectl/data/field_text.h"

#include <cstdlib>

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text = UpToNul(text);
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

int32_t LeadingNumber(std::string_view text) {
    return std::strtol(std::string(text).c_str(), nullptr, 10);
}
