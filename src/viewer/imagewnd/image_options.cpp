/*
 * Splits an option string into keyword and value pairs and sorts them into ImageOptions. The
 * helpers share one view of the remaining text and shorten it from the front, and each round of
 * ParseImageOption takes at least one character, so the loop ends on malformed text too. Unknown
 * keywords are ignored, and the last of several equal ones wins.
 */
#include "viewer/imagewnd/image_options.h"

#include "engine/common/ascii.h"
#include "viewer/imagewnd/image_handler.h"

namespace {

constexpr int kManyColorsBits = 8;

struct Option {
    std::string_view keyword;
    std::string value;
};

// Each of these takes what it reads off the front of `rest`.

std::string_view TakeUpTo(std::string_view& rest, size_t end) {
    // An `end` of npos, from a search without a hit, takes all that is left.
    const std::string_view taken = rest.substr(0, end);
    rest.remove_prefix(taken.size());
    return taken;
}

bool Accept(std::string_view& rest, char wanted) {
    return rest.starts_with(wanted) && !TakeUpTo(rest, 1).empty();
}

void SkipBlanks(std::string_view& rest) { TakeUpTo(rest, rest.find_first_not_of(" \t")); }

std::string TakeValue(std::string_view& rest) {
    SkipBlanks(rest);
    std::string value;
    // A doubled quote stands for one. In "a""b"] the first round takes a, sees two quotes and adds
    // one; the second takes b, finds a single quote and stops, giving a"b.
    for (bool quoted = Accept(rest, '"'); quoted;) {
        value += TakeUpTo(rest, rest.find('"'));
        quoted = Accept(rest, '"') && Accept(rest, '"');
        if (quoted) value += '"';
    }
    value += TakeUpTo(rest, rest.find(']'));
    Accept(rest, ']');
    return value;
}

std::optional<Option> ParseImageOption(std::string_view& rest) {
    SkipBlanks(rest);
    if (rest.empty()) return std::nullopt;
    // Text outside brackets counts as a file name, so a plain map.bmp works as an option string.
    if (!Accept(rest, '[')) return Option{"FILENAME", TakeValue(rest)};

    SkipBlanks(rest);
    const std::string_view keyword = TakeUpTo(rest, rest.find_first_of(" \t=]"));
    const bool hasValue = Accept(rest, '=');
    // Read even without "=", to get past the closing bracket.
    const std::string value = TakeValue(rest);
    return Option{keyword, hasValue ? value : ""};
}

}  // namespace

ImageOptions ParseImageOptions(std::string_view text, int screenBits) {
    ImageOptions options;
    std::optional<std::string> fewColorsPicture;
    while (const std::optional<Option> option = ParseImageOption(text)) {
        const auto is = [&](std::string_view keyword) {
            return EqualsIgnoringCase(option->keyword, keyword);
        };
        if (is("FILENAME")) options.picture = option->value;
        if (is("16COLOR")) fewColorsPicture = option->value;
        if (is("CAPTION")) options.caption = option->value;
        if (is("COPYRIGHT")) options.notice = option->value;
        if (is("HOTSPOTS")) options.hotspotList = option->value;
        if (is("HOTMACRO")) options.macro = option->value;
        if (is("FORCETYPE")) options.forcedType = option->value.substr(0, kMaxHandlerName);
        if (is("NOPRINT")) options.printable = false;
        if (is("NOINVERT")) options.invertMarks = false;
    }
    // Decided after the loop, so that the order of FILENAME and 16COLOR does not matter. With 4
    // bits the 16COLOR picture wins, with 8 it does not.
    if (fewColorsPicture && screenBits > 0 && screenBits < kManyColorsBits)
        options.picture = *fewColorsPicture;
    return options;
}
