#include "engine/fts/breakers/value_key.h"

#include "bytes/bytes.h"

namespace {

constexpr char kNegative = '1';
constexpr char kNotNegative = '2';
constexpr size_t kExponentDigits = 3;
constexpr int kMaxExponent = 999;

// Stored keys fix these two, although they differ.
constexpr int kDecimalExponentBias = 499;
constexpr int kCountExponentBias = 500;

constexpr uint32_t kMonths = 12;
constexpr uint32_t kLastYear = 11'734'883;  // keeps day numbers within 32 bits
constexpr uint32_t kDaysIn400Years = 146'097;
constexpr uint32_t kDaysIn100Years = 36'524;

std::string JoinKey(ValueType type, char sign, std::string_view rest) {
    return std::string(
        AsText(ByteWriter().U16(static_cast<uint16_t>(type)).U8(sign).Text(rest).View()));
}

// With leading zeros up to `width`.
std::string BreakPutDigits(int value, size_t width) {
    std::string digits = std::to_string(value);
    return digits.insert(0, width - digits.size(), '0');
}

std::string NonZeroKey(std::string_view digits, int exponent, ValueType type, bool negative) {
    std::string text = BreakPutDigits(exponent, kExponentDigits).append(digits);
    if (negative) {
        for (char& digit : text) digit = static_cast<char>('9' - digit + '0');
    }
    while (text.size() > kExponentDigits && text.back() == '0') text.pop_back();
    return JoinKey(type, negative ? kNegative : kNotNegative, text);
}

bool IsLeapYear(uint32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

uint32_t DaysInMonth(uint32_t year, uint32_t month) {
    constexpr uint8_t kDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month] + (month == 2 && IsLeapYear(year));
}

// Counts every century's year 0 as a leap year, which stored keys depend on.
uint32_t DaysThroughYear(uint32_t year) {
    if (year >= kLastYear) return 0;
    uint32_t days = kDaysIn400Years * (year / 400) + kDaysIn100Years * (year % 400 / 100);
    for (uint32_t passed = 0; passed <= year % 100; ++passed)
        days += IsLeapYear(passed) ? 366 : 365;
    return days;
}

}  // namespace

std::optional<std::string> BreakWriteDecimalKey(std::string_view digits, int64_t magnitude,
                                                ValueType type, bool negative) {
    if (digits.empty()) return JoinKey(type, kNotNegative, "0000");
    const int64_t exponent = kDecimalExponentBias + magnitude;
    if (exponent < 0 || exponent > kMaxExponent) return std::nullopt;
    return NonZeroKey(digits, static_cast<int>(exponent), type, negative);
}

std::string BreakWriteNumberKey(uint32_t value, ValueType type, bool negative) {
    if (value == 0) return JoinKey(type, kNotNegative, "0000") + '\0';
    const std::string digits = std::to_string(value);
    return NonZeroKey(digits, kCountExponentBias + static_cast<int>(digits.size()), type, negative);
}

std::optional<uint32_t> BreakDateToDayKey(uint32_t year, uint32_t month, uint32_t day) {
    if (year == 0 && month == 0) return std::nullopt;
    if (year > kLastYear || month > kMonths || day > DaysInMonth(year, month)) return std::nullopt;
    if (month == 0) return DaysThroughYear(year);

    uint32_t days = day != 0 ? day : DaysInMonth(year, month);
    for (uint32_t passed = 1; passed < month; ++passed) days += DaysInMonth(year, passed);
    return year == 0 ? days : days + DaysThroughYear(year - 1);
}
