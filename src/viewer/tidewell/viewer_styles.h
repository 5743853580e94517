// Reading the face names of a font table, and reading and changing its styles. Faces count from 1
// here. A viewer shows a changed style once it is given the table again (ViewerSetFontTable).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/common/status.h"
#include "engine/title/font_record.h"

struct FontTable;

// 1012 for no table or a number below 1, 1037 for one above the face count.
Status ViewerGetFaceName(const FontTable* table, int number, std::string& name);

// Case is ignored. -1 with 1039 or 1012.
int ViewerFindFaceName(const FontTable* table, std::string_view name, Status& error);

// The bytes that the table takes when packed into one block; 0 with 1012.
int32_t ViewerFontTableExtent(const FontTable* table, Status& error);

// -1 with 1012.
int ViewerStyleCount(const FontTable* table, Status& error);

struct StyleFont {
    FontAttributes attributes;
    std::string faceName;
};

// A colour with red in its third byte and blue in its first: the reverse of a COLORREF.
using StyleColor = uint32_t;

// Any of the pointers may be null. A `number` of 0 or more selects the style, and `name` receives
// its name; otherwise the style with exactly that name is taken, and `number` receives its number.
// False with 1028, or with 1012 when nothing selects a style.
bool ViewerGetStyle(const FontTable* table, int* number, std::string* name, StyleFont* font,
                    StyleColor* textColor, StyleColor* backColor, uint8_t* flags,
                    int8_t* verticalOffset, Status& error);

// Selects likewise, and stores the values that are given; an empty face name keeps the style's.
bool ViewerSetStyle(FontTable* table, int number, std::string_view name, const StyleFont* font,
                    const StyleColor* textColor, const StyleColor* backColor, const uint8_t* flags,
                    const int8_t* verticalOffset, Status& error);
