// A title's faces, character formats, styles and character maps, as loaded from "|FONT".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/common/char_table.h"
#include "engine/common/status.h"
#include "engine/title/font_record.h"

struct ErrorRecord;
struct FileSys;

inline constexpr char kFontFileName[] = "|FONT";

// No font file, or no such face in it.
inline constexpr Status kFontNotFound = 2001;

// The size of the stored header selects the file's layout; any other size is the early layout.
inline constexpr int16_t kBasicFontHeaderSize = 8;
inline constexpr int16_t kFullFontHeaderSize = 40;

struct FontTable {
    std::vector<std::string> faces;
    std::vector<FontRecord> formats;  // Indexed by font id; may be empty.
    std::vector<FontStyle> styles;

    // One entry for each face, and at least one; null for a face without a character map.
    std::vector<const CharTable*> charMaps;

    // Owns what `charMaps` points to: each table once, however many faces share it.
    std::vector<std::shared_ptr<const CharTable>> charTables;
};

// Null with 2001 (no such file) or 2013 (unreadable or damaged).
std::unique_ptr<FontTable> FontTableLoad(FileSys& store, ErrorRecord* error);

// Cuts `text` at its first comma and returns the decimal number after it, 0 when there is none.
int ParseMapNumber(std::string& text);

// The bytes of the table's header, faces, formats and styles when packed into one block, which is
// where its character maps would start.
int32_t FontTableCharMapOffset(const FontTable& table);
