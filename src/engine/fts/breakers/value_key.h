// The index keys of numbers, dates and times: a type, a sign, a decimal exponent and digits, laid
// out so that keys of one type sort as their values do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class ValueType : uint16_t { kDate = 257, kEpoch = 513, kTime = 769, kNumber = 1025 };

// The key of 0.`digits` times ten to the power `magnitude`. The digits begin with no zero, and are
// empty for the value zero. Nothing when the magnitude is out of range.
std::optional<std::string> BreakWriteDecimalKey(std::string_view digits, int64_t magnitude,
                                                ValueType type, bool negative);

// The key of a day number or of a time in hundredths of a second.
std::string BreakWriteNumberKey(uint32_t value, ValueType type, bool negative);

// The day number of a date. Without a day it is the month's last, without a month too the year's.
// Nothing for a date that does not exist.
std::optional<uint32_t> BreakDateToDayKey(uint32_t year, uint32_t month, uint32_t day);
