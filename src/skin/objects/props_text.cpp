#include "skin/objects/props_text.h"

#include <cstdio>

PropsText::PropsText(std::string_view className) : text_(className) {
    constexpr size_t kRuleLength = 37;
    text_.append(kRuleLength, '=').append("\n");
}

PropsText& PropsText::Line(std::string_view name, std::string_view value) {
    text_.append(name).append(": ").append(value).append("\n");
    return *this;
}

PropsText& PropsText::Number(std::string_view name, int value) {
    return Line(name, std::to_string(value));
}

PropsText& PropsText::Color(std::string_view name, COLORREF value) {
    char hex[sizeof "0xFFFFFFFF"];
    std::snprintf(hex, sizeof hex, "0x%lX", value);
    return Line(name, hex);
}

PropsText& PropsText::Offset(std::string_view name, POINT value) {
    return Line(name, std::to_string(value.x) + ',' + std::to_string(value.y));
}
