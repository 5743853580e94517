#include "engine/common/folder_name.h"

#include <algorithm>

#include "engine/common/ascii.h"

namespace {

constexpr std::string_view kSeparators = "\\/";

// Windows finds these in every folder, with any extension.
bool IsDevice(std::string_view step) {
    std::string_view stem = step.substr(0, step.find('.'));
    while (stem.ends_with(' ')) stem.remove_suffix(1);
    for (const std::string_view device :
         {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"})
        if (EqualsIgnoringCase(stem, device)) return true;
    const bool numbered = stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9';
    return numbered && (EqualsIgnoringCase(stem.substr(0, 3), "COM") ||
                        EqualsIgnoringCase(stem.substr(0, 3), "LPT"));
}

}  // namespace

bool StaysInFolder(std::string_view name) {
    // A colon starts a drive or a stream; the others are wildcards or cannot be in a name.
    const auto refused = [](char c) { return static_cast<unsigned char>(c) < 0x20; };
    if (name.find_first_of(":*?<>\"|") != name.npos || std::ranges::any_of(name, refused))
        return false;
    // A step of nothing but dots and blanks leads upwards or, when it is empty, to a root.
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find_first_of(kSeparators, start), name.size());
        const std::string_view step = name.substr(start, end - start);
        if (step.find_first_not_of(". ") == step.npos || IsDevice(step)) return false;
        start = end + 1;
    }
    return true;
}
