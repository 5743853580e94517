// The host's nine texts that stand in for "%1" to "%9" in phrases.
#pragma once

#include <array>
#include <string>
#include <string_view>

class ReplaceTexts {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 9;

    static constexpr bool IsIndex(int index) { return index >= kFirst && index <= kLast; }

    // Another index than 1 to 9 is refused, and reads as empty.
    bool Set(int index, std::string_view text);
    std::string Get(int index) const;

    // A placeholder whose text is empty stays as it is. What is put in is not looked at again.
    std::string ReplacePlaceholders(std::string_view phrase) const;

private:
    std::array<std::string, kLast> texts_;
};
