#include "viewer/winlayer/font_format.h"

#include <algorithm>
#include <utility>

#include "engine/title/font_table.h"
#include "viewer/records/viewer.h"

namespace {

// Also ends a chain of styles that are based on each other.
constexpr int kMaxStyleDepth = 20;

template <typename Items>
bool HasIndex(const Items& items, int index) {
    return index >= 0 && std::cmp_less(index, items.size());
}

template <typename Value>
void Override(Value& field, Value value, Value unset = 0) {
    if (value != unset) field = value;
}

void Overlay(FontAttributes& attributes, const FontAttributes& style) {
    using A = FontAttributes;
    for (const auto field : {&A::height, &A::width, &A::escapement, &A::orientation, &A::weight}) {
        Override(attributes.*field, style.*field);
    }
    for (const auto field :
         {&A::italic, &A::underline, &A::strikeOut, &A::charSet, &A::outPrecision,
          &A::clipPrecision, &A::quality, &A::pitchAndFamily}) {
        Override(attributes.*field, style.*field);
    }
}

void Overlay(FontRecord& record, const FontStyle& style) {
    const FontRecord& format = style.format;
    const bool mergesFlags = (style.mergeFlags & kStyleMergesFlags) != 0;
    record.flags = mergesFlags ? record.flags | format.flags : format.flags;
    Override(record.faceIndex, format.faceIndex);
    Override(record.spacing, format.spacing);
    Override(record.verticalOffset, format.verticalOffset);
    Override(record.textColor, format.textColor, kViewerColor);
    Override(record.backColor, format.backColor, kViewerColor);
    Overlay(record.attributes, format.attributes);
    if (format.flags & kFontNoUnderline) record.attributes.underline = 0;
    record.styleId = 0;
}

}  // namespace

bool FontGetAttrs(Viewer& viewer, int fontId, FontRecord& record, std::string* faceName) {
    const FontTable* table = viewer.fontTable;
    if (!table || table->formats.empty()) return false;
    FontCopyRecord(*table, HasIndex(table->formats, fontId) ? fontId : 0, faceName, record);
    const bool hasMap = HasIndex(table->charMaps, record.faceIndex);
    viewer.charMap = hasMap ? table->charMaps[record.faceIndex] : nullptr;
    return true;
}

void FontCopyRecord(const FontTable& table, int fontId, std::string* faceName, FontRecord& record) {
    record = table.formats[fontId];
    if (!faceName) return;
    *faceName = HasIndex(table.faces, record.faceIndex) ? table.faces[record.faceIndex] : "";
    FontApplyStyle(table.styles, record, record.styleId, *faceName);
}

void FontApplyStyle(std::span<const FontStyle> styles, FontRecord& record, int16_t styleId,
                    std::string& faceName, int depth) {
    if (styleId == 0 || depth >= kMaxStyleDepth) return;
    const auto style = std::ranges::find(styles, styleId, &FontStyle::id);
    if (style == styles.end()) return;
    FontApplyStyle(styles, record, style->basedOn, faceName, depth + 1);
    Overlay(record, *style);
    if (!style->faceName.empty()) faceName = style->faceName;
}
