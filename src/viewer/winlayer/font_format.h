// Resolves a font id into a full character format by applying its chain of styles.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/title/font_record.h"

struct FontTable;
struct Viewer;

// Copies the format with this id; an id that the table lacks means format 0. Styles are applied
// only when `faceName` is asked for. Makes the face's character map the viewer's current one.
// False when the viewer has no formats.
bool FontGetAttrs(Viewer& viewer, int fontId, FontRecord& record, std::string* faceName);

// The same on a bare table, for an id that it has.
void FontCopyRecord(const FontTable& table, int fontId, std::string* faceName, FontRecord& record);

// Lays the style over `record` and `faceName`, after the styles that it is based on.
void FontApplyStyle(std::span<const FontStyle> styles, FontRecord& record, int16_t styleId,
                    std::string& faceName, int depth = 0);
