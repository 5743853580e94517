#include "engine/title/font_record.h"

namespace {

// The first byte of a format in the basic layout.
constexpr uint8_t kBasicBold = 0x01;
constexpr uint8_t kBasicItalic = 0x02;
constexpr uint8_t kBasicUnderline = 0x04;
constexpr uint8_t kBasicStrikeOut = 0x08;

constexpr uint8_t kFixedPitch = 1;

FontColor ReadColor(ByteReader& in) {
    const FontColor redAndGreen = in.U16();
    return redAndGreen | FontColor{in.U8()} << 16;
}

FontAttributes ReadAttributes(ByteReader& in) {
    return {.height = in.I32(),
            .width = in.I32(),
            .escapement = in.I32(),
            .orientation = in.I32(),
            .weight = in.I32(),
            .italic = in.U8(),
            .underline = in.U8(),
            .strikeOut = in.U8(),
            .charSet = in.U8(),
            .outPrecision = in.U8(),
            .clipPrecision = in.U8(),
            .quality = in.U8(),
            .pitchAndFamily = in.U8()};
}

void ReadStyleNames(ByteReader& in, FontStyle& style) {
    style.faceName = ReadPaddedName(in, kStyleFaceNameSize);
    style.name = ReadPaddedName(in, kStyleNameSize);
}

}  // namespace

FontRecord ReadFontRecord(ByteReader& in) {
    return {.faceIndex = in.I16(),
            .spacing = in.I16(),
            .styleId = in.I16(),
            .textColor = ReadColor(in),
            .backColor = ReadColor(in),
            .attributes = ReadAttributes(in),
            .flags = in.U8(),
            .verticalOffset = in.I8()};
}

FontStyle ReadFontStyle(ByteReader& in) {
    FontStyle style{
        .id = in.I16(), .basedOn = in.I16(), .format = ReadFontRecord(in), .mergeFlags = in.U8()};
    in.Skip(1);
    ReadStyleNames(in, style);
    return style;
}

FontRecord ReadEarlyFontRecord(ByteReader& in) {
    FontRecord format;
    format.flags = in.U8();
    format.faceIndex = in.I16();
    format.textColor = ReadColor(in);
    format.backColor = ReadColor(in);
    format.verticalOffset = in.I8();
    format.spacing = in.I16();
    format.styleId = in.I16();
    format.attributes = ReadAttributes(in);
    return format;
}

FontStyle ReadEarlyFontStyle(ByteReader& in) {
    FontStyle style{.id = in.I16(), .basedOn = in.I16(), .mergeFlags = in.U8()};
    style.format = ReadEarlyFontRecord(in);
    ReadStyleNames(in, style);
    return style;
}

FontRecord ReadBasicFontRecord(ByteReader& in) {
    FontRecord format;
    const uint8_t bits = in.U8();
    format.attributes.weight = bits & kBasicBold ? kWeightBold : kWeightNormal;
    format.attributes.italic = (bits & kBasicItalic) != 0;
    format.attributes.underline = (bits & kBasicUnderline) != 0;
    format.attributes.strikeOut = (bits & kBasicStrikeOut) != 0;
    format.attributes.height = -(in.U8() >> 1);
    format.attributes.pitchAndFamily = in.U8() != 0 ? kFixedPitch : 0;
    format.faceIndex = in.I16();
    format.textColor = ReadColor(in);
    format.backColor = ReadColor(in);
    return format;
}

std::string ReadPaddedName(ByteReader& in, size_t size) {
    const std::string_view field = in.Text(size).substr(0, size - 1);
    return std::string(field.substr(0, field.find('\0')));
}
