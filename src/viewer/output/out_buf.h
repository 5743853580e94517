// What a copy has gathered so far in one format.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/title/font_record.h"

struct FontTable;
struct Viewer;

struct OutBuf {
    Viewer& viewer;  // whose fonts the text is in
    std::string bytes{};
    std::vector<int> fontIds{};  // for RTF, in order of first use
};

// `text` as the clipboard should have it: through the character map of the font's face, if any.
std::string OutBufMapChars(const FontTable& table, std::string_view text, int fontId);

// Notes the font as used and resolves it; nullopt when the viewer has no fonts.
std::optional<FontRecord> OutBufAddFont(OutBuf& out, int fontId);

// Appends characters in one font to a plain-text buffer.
void CopyTextRun(OutBuf& out, std::string_view run, int fontId);

// The bytes and a NUL as a block that the caller frees; null when nothing was written.
// Throws std::bad_alloc, like all else that grows a buffer.
HGLOBAL OutBufFinish(const OutBuf& out);
