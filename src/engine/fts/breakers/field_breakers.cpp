// The breakers of numbers, dates and times. They gather all their text, and break it at the end.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/common/ascii.h"
#include "engine/common/fts_status.h"
#include "engine/fts/breakers/breaker.h"
#include "engine/fts/breakers/value_key.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kBeforeYearZero = "Bb";
constexpr size_t kMaxFieldText = 253;

// A cursor over the gathered text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    size_t Position() const { return position_; }
    bool AtEnd() const { return position_ == text_.size(); }
    bool AtDigit() const { return !AtEnd() && IsAsciiDigit(text_[position_]); }
    bool At(std::string_view characters) const {
        return !AtEnd() && characters.find(text_[position_]) != characters.npos;
    }
    char Take() { return text_[position_++]; }

    // Passes the next character if it is one of these.
    bool Accept(std::string_view characters) {
        if (!At(characters)) return false;
        ++position_;
        return true;
    }

    // Passes a sign if there is one; true for a minus.
    bool AcceptSign() { return !Accept("+") && Accept("-"); }

private:
    std::string_view text_;
    size_t position_ = 0;
};

bool BreakIsTokenEnd(const Scanner& in) { return in.AtEnd() || in.At(kBlanks); }

void BreakSkipBlanks(Scanner& in) {
    while (in.At(kBlanks)) in.Take();
}

// A run of digits. One that is too large gives the largest value, which no field accepts.
uint32_t BreakParseUnsigned(Scanner& in) {
    uint64_t value = 0;
    while (in.AtDigit()) value = std::min<uint64_t>(value * 10 + (in.Take() - '0'), UINT32_MAX);
    return static_cast<uint32_t>(value);
}

bool BreakFindStar(std::string_view text) { return text.find('*') != text.npos; }

// Reads one value and makes its key.
using ValueParser = Status (*)(Scanner& in, std::string& key);

// Digits and commas, of which the commas and the leading zeros are left out.
std::string ParseIntegerDigits(Scanner& in) {
    std::string digits;
    for (;;) {
        if (in.Accept(",") || (digits.empty() && in.Accept("0"))) continue;
        if (!in.AtDigit()) return digits;
        digits += in.Take();
    }
}

// Up to `limit` numbers between slashes or colons; none when a separator leads to no number.
std::vector<uint32_t> BreakParseFields(Scanner& in, size_t limit) {
    std::vector<uint32_t> fields;
    do {
        if (!in.AtDigit()) return {};
        fields.push_back(BreakParseUnsigned(in));
    } while (fields.size() < limit && in.Accept("/:"));
    return fields;
}

Status TakeKey(std::optional<std::string> made, std::string& key) {
    if (!made) return kQueryOutOfRange;
    key = std::move(*made);
    return key.size() > kMaxKeyLength ? kFtsWordTooLong : kOk;
}

Status ParseNumber(Scanner& in, std::string& key) {
    const bool negative = in.AcceptSign();
    std::string digits = ParseIntegerDigits(in);
    auto magnitude = static_cast<int64_t>(digits.size());
    if (in.Accept(".")) {
        while (digits.empty() && in.Accept("0")) --magnitude;
        while (in.AtDigit()) digits += in.Take();
    }
    if (in.Accept("Ee")) {
        const int64_t direction = in.AcceptSign() ? -1 : 1;
        BreakSkipBlanks(in);
        if (!in.AtDigit()) return kQueryBadSyntax;
        magnitude += direction * BreakParseUnsigned(in);
    }
    return TakeKey(BreakWriteDecimalKey(digits, magnitude, ValueType::kNumber, negative), key);
}

Status ParseEpoch(Scanner& in, std::string& key) {
    if (!in.AtDigit()) return kQueryBadSyntax;
    const std::string digits = ParseIntegerDigits(in);
    const bool negative = in.Accept(kBeforeYearZero);
    const auto magnitude = static_cast<int64_t>(digits.size());
    return TakeKey(BreakWriteDecimalKey(digits, magnitude, ValueType::kEpoch, negative), key);
}

Status ParseDate(Scanner& in, std::string& key) {
    const std::vector<uint32_t> fields = BreakParseFields(in, 3);
    if (fields.size() != 1 && fields.size() != 3) return kQueryBadSyntax;
    const std::optional<uint32_t> day = fields.size() == 1
                                            ? BreakDateToDayKey(fields[0], 0, 0)
                                            : BreakDateToDayKey(fields[2], fields[0], fields[1]);
    if (!day) return kQueryOutOfRange;
    key = BreakWriteNumberKey(*day, ValueType::kDate, in.Accept(kBeforeYearZero));
    return kOk;
}

Status ParseTime(Scanner& in, std::string& key) {
    constexpr uint64_t kHundredthsPerField[] = {360'000, 6'000, 100, 1};
    const std::vector<uint32_t> fields = BreakParseFields(in, std::size(kHundredthsPerField));
    if (fields.size() < 2) return kQueryBadSyntax;
    uint64_t hundredths = 0;
    for (size_t i = 0; i < fields.size(); ++i) hundredths += fields[i] * kHundredthsPerField[i];
    if (hundredths >= UINT32_MAX) return kQueryOutOfRange;
    key = BreakWriteNumberKey(static_cast<uint32_t>(hundredths), ValueType::kTime, false);
    return kOk;
}

Status BreakAppendText(const BreakRequest& request) {
    BreakContext& context = *request.context;
    if (context.written.size() + request.text->size() > kMaxFieldText) {
        context = {};
        return kFtsWordTooLong;
    }
    if (context.written.empty()) context.offset = request.baseOffset;
    context.written += *request.text;
    return kOk;
}

Status BreakGatheredText(const BreakRequest& request, ValueParser parse) {
    const BreakContext gathered = std::exchange(*request.context, {});
    const std::string_view text = gathered.written.c_str();  // a NUL ends it
    if (BreakFindStar(text)) return kQueryWildcardInValue;

    Scanner in(text);
    for (BreakSkipBlanks(in); !in.AtEnd(); BreakSkipBlanks(in)) {
        const size_t start = in.Position();
        std::string key;
        if (const Status status = parse(in, key)) return status;
        if (!BreakIsTokenEnd(in)) return kQueryBadSyntax;
        if (!request.callback || request.IsStopWord(key)) continue;

        const std::string_view written = text.substr(start, in.Position() - start);
        const auto offset = static_cast<int32_t>(static_cast<uint32_t>(gathered.offset) + start);
        if (const Status status = request.callback(written, key, offset, request.user))
            return status;
    }
    return kOk;
}

Status BreakField(const BreakRequest& request, ValueParser parse) {
    if (!request.context) return kFtsBadArgument;
    return request.text ? BreakAppendText(request) : BreakGatheredText(request, parse);
}

}  // namespace

Status FBreakNumber(const BreakRequest& request) { return BreakField(request, ParseNumber); }
Status FBreakDate(const BreakRequest& request) { return BreakField(request, ParseDate); }
Status FBreakTime(const BreakRequest& request) { return BreakField(request, ParseTime); }
Status FBreakEpoch(const BreakRequest& request) { return BreakField(request, ParseEpoch); }
