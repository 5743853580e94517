/*
 * Collects faces, formats and styles and encodes them as one file. A FontId is the position of a
 * format in formats_, and a format refers to its face by position in faces_, so both lists only
 * grow at the end. Encode derives the offsets from the list sizes and then writes the parts in the
 * same order: header, faces, formats, styles and the character map name.
 */
#include "titlebuilder/font_file.h"

#include <algorithm>
#include <stdexcept>

#include "engine/title/font_table.h"

namespace titlebuilder {
namespace {

// The one character map, and the suffix by which the faces refer to it.
constexpr std::string_view kCharMapName = "|TWCHARTAB,0";
constexpr std::string_view kCharMapSuffix = ",0";

void WritePaddedName(std::string_view name, size_t size, ByteWriter& out) {
    // A name of exactly `size` characters is refused too, so at least one zero ends every name.
    if (name.size() >= size) throw std::runtime_error("name too long: " + std::string(name));
    out.Text(name).Zeros(size - name.size());
}

void WriteColor(FontColor color, ByteWriter& out) {
    // Three bytes, low ones first: 0x123456 is written as 0x3456 and then 0x12. Bits above the
    // 24th are dropped.
    out.U16(color & 0xFFFF).U8(static_cast<uint8_t>(color >> 16));
}

void WriteFormat(const FontRecord& format, ByteWriter& out) {
    const FontAttributes& font = format.attributes;
    // The fields of a format add up to 42 bytes. Encode's offsets are right only while
    // kFontRecordSize says the same, so a field added here must be counted there.
    out.I16(format.faceIndex).I16(format.spacing).I16(format.styleId);
    WriteColor(format.textColor, out);
    WriteColor(format.backColor, out);
    out.I32(font.height).I32(font.width).I32(font.escapement).I32(font.orientation);
    out.I32(font.weight).U8(font.italic).U8(font.underline).U8(font.strikeOut).U8(font.charSet);
    out.U8(font.outPrecision).U8(font.clipPrecision).U8(font.quality).U8(font.pitchAndFamily);
    out.U8(format.flags).U8(static_cast<uint8_t>(format.verticalOffset));
}

void WriteStyle(const FontStyle& style, ByteWriter& out) {
    out.I16(style.id).I16(style.basedOn);
    WriteFormat(style.format, out);
    out.U8(style.mergeFlags).U8(0);
    // Two fixed-size names end the style, so its size does not depend on their text and Encode can
    // multiply by kFontStyleSize.
    WritePaddedName(style.faceName, kStyleFaceNameSize, out);
    WritePaddedName(style.name, kStyleNameSize, out);
}

}  // namespace

FontId FontFile::Add(const Font& font) {
    // The height is stored negative, 10 points as -10. The face index is left out because the
    // other overload sets it.
    return Add(font.face, {.spacing = font.spacing,
                           .styleId = font.styleId,
                           .textColor = font.color,
                           .backColor = font.background,
                           .attributes = {.height = -font.points,
                                          .weight = font.bold ? kWeightBold : kWeightNormal,
                                          .italic = font.italic,
                                          .underline = font.underline,
                                          .strikeOut = font.strikeOut},
                           .flags = font.flags,
                           .verticalOffset = font.verticalOffset});
}

FontId FontFile::Add(std::string_view face, FontRecord format) {
    const auto known = std::ranges::find(faces_, face);
    // For a new face this is the old list size, which is the place it gets on the next line: 2
    // when two faces are known. It is worked out before emplace_back, which may invalidate the
    // iterator.
    format.faceIndex = static_cast<int16_t>(known - faces_.begin());
    if (known == faces_.end()) faces_.emplace_back(face);
    // Equal formats are not merged, so every call returns a new id.
    formats_.push_back(format);
    return static_cast<FontId>(formats_.size() - 1);
}

void FontFile::AddStyle(const FontStyle& style) { styles_.push_back(style); }

Bytes FontFile::Encode() const {
    const size_t formatsAt = kFullFontHeaderSize + faces_.size() * kFaceNameSize;
    const size_t stylesAt = formatsAt + formats_.size() * kFontRecordSize;
    const size_t charMapsAt = stylesAt + styles_.size() * kFontStyleSize;
    // This is the largest offset, so one check makes sure that all the offsets below fit their 16
    // bits.
    if (charMapsAt > UINT16_MAX) throw std::runtime_error("too many fonts and styles");

    ByteWriter out;
    // The order of these eight fields is the header's layout: a count and an offset for each part,
    // except that the first two counts stand before the first two offsets.
    for (const size_t field : {faces_.size(), formats_.size(), size_t{kFullFontHeaderSize},
                               formatsAt, styles_.size(), stylesAt, size_t{1}, charMapsAt}) {
        out.U16(static_cast<uint16_t>(field));
    }
    out.Zeros(kFullFontHeaderSize - out.Size());
    for (const std::string& face : faces_) {
        // The suffix counts towards the field's size, leaving kFaceNameSize - 3 characters for the
        // face itself. It is added only here, so Add can compare plain face names.
        WritePaddedName(face + std::string(kCharMapSuffix), kFaceNameSize, out);
    }
    for (const FontRecord& format : formats_) WriteFormat(format, out);
    for (const FontStyle& style : styles_) WriteStyle(style, out);
    WritePaddedName(kCharMapName, kFaceNameSize, out);
    return out.Release();
}

}  // namespace titlebuilder
