#include "engine/common/folder_name.h"

#include <algorithm>
#include <string>

#include "engine/os/os.h"

namespace {

// The name is read as the file calls read it, by character: in a code page of two-byte characters
// the second byte of one may be that of a backslash or another sign below.
using WideView = std::u16string_view;

constexpr WideView kSeparators = u"\\/";

constexpr char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c; }

bool EqualsIgnoringCase(WideView a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char y) { return AsciiUpper(x) == char16_t(y); });
}

// Windows finds these in every folder, with any extension. Its numbered devices take the
// superscript digits too.
bool IsDevice(WideView step) {
    WideView stem = step.substr(0, step.find(u'.'));
    while (stem.ends_with(u' ')) stem.remove_suffix(1);
    for (const std::string_view device :
         {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"})
        if (EqualsIgnoringCase(stem, device)) return true;
    if (stem.size() != 4) return false;
    const char16_t digit = stem[3];
    const bool numbered = (digit >= u'1' && digit <= u'9') || digit == u'\u00b9' ||
                          digit == u'\u00b2' || digit == u'\u00b3';
    return numbered && (EqualsIgnoringCase(stem.substr(0, 3), "COM") ||
                        EqualsIgnoringCase(stem.substr(0, 3), "LPT"));
}

// Calls `visit` with the place and the first byte of each character of `path`.
template <typename Visit>
void ForEachCharacter(std::string_view path, Visit visit) {
    for (size_t at = 0; at < path.size(); at += OsIsLeadByte(path[at]) ? 2 : 1) visit(at, path[at]);
}

}  // namespace

bool EndsWithBackslash(std::string_view path) {
    bool ends = false;
    ForEachCharacter(path, [&](size_t at, char c) { ends = c == '\\' && at + 1 == path.size(); });
    return ends;
}

size_t FileNameStart(std::string_view path) {
    size_t start = 0;
    ForEachCharacter(path, [&](size_t at, char c) {
        if (c == '\\' || c == '/' || c == ':') start = at + 1;
    });
    return start;
}

bool StaysInFolder(std::string_view name) {
    // Bytes that are no whole characters are read one way here and another by the file calls.
    const std::optional<std::u16string> wide = OsWideName(name);
    if (!wide) return false;
    const WideView text = *wide;
    // A colon starts a drive or a stream; the others are wildcards or cannot be in a name.
    const auto refused = [](char16_t c) { return c < 0x20; };
    if (text.find_first_of(u":*?<>\"|") != text.npos || std::ranges::any_of(text, refused))
        return false;
    // A step of nothing but dots and blanks leads upwards or, when it is empty, to a root.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
        const WideView step = text.substr(start, end - start);
        if (step.find_first_not_of(u". ") == step.npos || IsDevice(step)) return false;
        start = end + 1;
    }
    return true;
}
