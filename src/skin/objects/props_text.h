// Builds the text in which a skin object lists its settings, one on each line.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

class PropsText {
public:
    // Starts with the heading of a class.
    explicit PropsText(std::string_view className);

    PropsText& Line(std::string_view name, std::string_view value);
    PropsText& Number(std::string_view name, int value);
    PropsText& Color(std::string_view name, COLORREF value);
    PropsText& Offset(std::string_view name, POINT value);

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};
