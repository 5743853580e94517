// The faces, formats and styles of a title that is being described.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bytes/bytes.h"
#include "engine/title/font_record.h"
#include "titlebuilder/paragraph.h"

namespace titlebuilder {

struct Font {
    std::string face = "Arial";
    int points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    FontColor color = kViewerColor;
    FontColor background = kViewerColor;
    int16_t styleId = 0;
    int16_t spacing = 0;        // Extra twips after every character.
    int8_t verticalOffset = 0;  // Half-points upward.
    uint8_t flags = 0;          // kFontSmall
};

// Writes "|FONT" in its full layout. Every face uses the title's own character table.
class FontFile {
public:
    FontId Add(const Font& font);
    FontId Add(std::string_view face, FontRecord format);
    void AddStyle(const FontStyle& style);

    Bytes Encode() const;

private:
    std::vector<std::string> faces_;
    std::vector<FontRecord> formats_;
    std::vector<FontStyle> styles_;
};

}  // namespace titlebuilder
