/*
 * Looks up faces and reads or changes styles directly in a font table that the caller owns.
 * ViewerGetStyle and ViewerSetStyle both choose their style through SelectStyle, so a number, a
 * name and the error codes mean the same to both.
 */
#include "viewer/tidewell/viewer_styles.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/common/ascii.h"
#include "engine/title/font_table.h"

namespace {

constexpr int kByName = -1;

// Serves both directions, since swapping twice gives the colour back: 0x112233 becomes 0x332211.
// The top byte is dropped.
uint32_t SwapRedAndBlue(uint32_t color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

std::optional<size_t> SelectStyle(const FontTable* table, int number, std::string_view name,
                                  Status& error) {
    if (!table || (number < 0 && name.empty())) {
        error = kErrBadArgument;
        return std::nullopt;
    }
    const std::vector<FontStyle>& styles = table->styles;
    // An unknown name yields the distance to the end, which is styles.size(), so one range test
    // catches it and a number that is too large. With 4 styles both end up as index 4 or more. A
    // number of 0 or more wins over the name.
    const size_t index =
        number >= 0 ? number : std::ranges::find(styles, name, &FontStyle::name) - styles.begin();
    error = index < styles.size() ? kOk : kErrStyleNotFound;
    return error == kOk ? std::optional{index} : std::nullopt;
}

// A style's face index counts from 0 like a format's, but 0 names no face: it overrides nothing.
std::string FaceOf(const FontTable& table, const FontStyle& style) {
    const int face = style.format.faceIndex;
    // The style's own name comes first. With the faces A and B, index 1 gives B, while 0 and 2
    // leave the name empty.
    const bool usesTable =
        style.faceName.empty() && face > 0 && std::cmp_less(face, table.faces.size());
    return usesTable ? table.faces[face] : style.faceName;
}

}  // namespace

Status ViewerGetFaceName(const FontTable* table, int number, std::string& name) {
    if (!table || number < 1) return kErrBadArgument;
    // Numbers count from 1, so the face count itself is valid: with 3 faces, 3 reads faces[2] and
    // 4 is refused. `name` changes only on success.
    if (std::cmp_greater(number, table->faces.size())) return kErrIndexOutOfRange;
    name = table->faces[number - 1];
    return kOk;
}

int ViewerFindFaceName(const FontTable* table, std::string_view name, Status& error) {
    error = kErrBadArgument;
    if (!table || name.empty()) return -1;
    const auto face = std::ranges::find_if(
        table->faces, [&](const std::string& each) { return EqualsIgnoringCase(each, name); });
    error = face != table->faces.end() ? kOk : kErrNameNotFound;
    return error == kOk ? face - table->faces.begin() + 1 : -1;
}

int32_t ViewerFontTableExtent(const FontTable* table, Status& error) {
    error = table ? kOk : kErrBadArgument;
    // To the offset of the character maps this adds four bytes for each format, so 10 formats add
    // 40.
    return table ? FontTableCharMapOffset(*table) + table->formats.size() * sizeof(int32_t) : 0;
}

int ViewerStyleCount(const FontTable* table, Status& error) {
    error = table ? kOk : kErrBadArgument;
    return table ? static_cast<int>(table->styles.size()) : -1;
}

bool ViewerGetStyle(const FontTable* table, int* number, std::string* name, StyleFont* font,
                    StyleColor* textColor, StyleColor* backColor, uint8_t* flags,
                    int8_t* verticalOffset, Status& error) {
    // After a search by name `*number` holds the index found. A caller that uses the variable
    // again must set it back to -1, or the next call selects by number. Nothing is written when
    // the selection fails.
    const std::optional<size_t> index =
        SelectStyle(table, number ? *number : kByName, name ? *name : std::string(), error);
    if (!index) return false;
    const FontStyle& style = table->styles[*index];
    if (number) *number = static_cast<int>(*index);
    if (name) *name = style.name;
    if (font) *font = {style.format.attributes, FaceOf(*table, style)};
    if (textColor) *textColor = SwapRedAndBlue(style.format.textColor);
    if (backColor) *backColor = SwapRedAndBlue(style.format.backColor);
    if (flags) *flags = style.format.flags;
    if (verticalOffset) *verticalOffset = style.format.verticalOffset;
    return true;
}

bool ViewerSetStyle(FontTable* table, int number, std::string_view name, const StyleFont* font,
                    const StyleColor* textColor, const StyleColor* backColor, const uint8_t* flags,
                    const int8_t* verticalOffset, Status& error) {
    const std::optional<size_t> index = SelectStyle(table, number, name, error);
    if (!index) return false;
    FontStyle& style = table->styles[*index];
    if (font) style.format.attributes = font->attributes;
    // ViewerGetStyle may report a face taken from the table. Storing that font again makes it the
    // style's own name, which from then on hides the face index.
    if (font && !font->faceName.empty())
        style.faceName = font->faceName.substr(0, kFaceNameSize - 1);
    if (textColor) style.format.textColor = SwapRedAndBlue(*textColor);
    if (backColor) style.format.backColor = SwapRedAndBlue(*backColor);
    if (flags) style.format.flags = *flags;
    if (verticalOffset) style.format.verticalOffset = *verticalOffset;
    return true;
}
