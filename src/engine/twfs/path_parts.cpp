#include "engine/twfs/path_parts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/common/folder_name.h"

namespace {

// Removes and returns the first `length` characters.
std::string_view TakeFront(std::string_view& text, size_t length) {
    const std::string_view front = text.substr(0, length);
    text.remove_prefix(front.size());
    return front;
}

std::array<std::pair<unsigned, std::string_view>, 4> NamedParts(std::string_view path) {
    const SplitPath split = FmSplitPath(path);
    return {{{kFmDrive, split.drive},
             {kFmDirectory, split.directory},
             {kFmBaseName, split.baseName},
             {kFmExtension, split.extension}}};
}

}  // namespace

SplitPath FmSplitPath(std::string_view path) {
    // A search that finds nothing gives npos, and npos + 1 is 0. The directory ends at the last
    // separator found by character, as the second byte of one may be that of a backslash.
    return {.drive = TakeFront(path, path.rfind(':') + 1),
            .directory = TakeFront(path, FileNameStart(path)),
            .baseName = TakeFront(path, path.rfind('.')),
            .extension = path};
}

unsigned FmPathParts(std::string_view path) {
    unsigned parts = 0;
    for (const auto& [part, text] : NamedParts(path)) {
        if (!text.empty()) parts |= part;
    }
    return parts;
}

std::string FmSelectParts(std::string_view path, unsigned parts) {
    std::string selected;
    for (const auto& [part, text] : NamedParts(path)) {
        if (parts & part) selected += text;
    }
    return selected;
}
