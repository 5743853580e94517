// Character formats and the styles that they can be based on, with their stored forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "bytes/bytes.h"

// Laid out like a COLORREF: red in the low byte, then green and blue.
using FontColor = uint32_t;

// In place of a colour: use the viewer's own.
inline constexpr FontColor kViewerColor = 0x000101;

inline constexpr int32_t kWeightNormal = 400;
inline constexpr int32_t kWeightBold = 700;

// The head of a Windows LOGFONT, field for field.
struct FontAttributes {
    int32_t height = 0;  // In points; negative for the height of the characters, not the cell.
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;

    bool operator==(const FontAttributes&) const = default;
};

// Bits of FontRecord::flags.
inline constexpr uint8_t kFontSmall = 0x04;        // Three quarters of the stated size.
inline constexpr uint8_t kFontNoUnderline = 0x08;  // In a style: removes underlining.

struct FontRecord {
    int16_t faceIndex = 0;  // As stored: it may lie outside the table's faces.
    int16_t spacing = 0;    // Extra twips after every character.
    int16_t styleId = 0;    // 0 when not based on a style.
    FontColor textColor = kViewerColor;
    FontColor backColor = kViewerColor;
    FontAttributes attributes = {};
    uint8_t flags = 0;
    int8_t verticalOffset = 0;  // In half-points; positive raises the text.

    bool operator==(const FontRecord&) const = default;
};

// Bit of FontStyle::mergeFlags: the style's flags are added to the format's, not put in their
// place.
inline constexpr uint8_t kStyleMergesFlags = 0x01;

struct FontStyle {
    int16_t id = 0;
    int16_t basedOn = 0;     // 0 for none.
    FontRecord format = {};  // Its nonzero fields override those of a format.
    uint8_t mergeFlags = 0;
    std::string faceName = {};  // Empty keeps the format's face.
    std::string name = {};

    bool operator==(const FontStyle&) const = default;
};

inline constexpr size_t kFontRecordSize = 42;
inline constexpr size_t kFontStyleSize = 146;
inline constexpr size_t kFaceNameSize = 32;  // Each of these three counts the NUL.
inline constexpr size_t kStyleFaceNameSize = 33;
inline constexpr size_t kStyleNameSize = 65;

// The full layout of the font file.
FontRecord ReadFontRecord(ByteReader& in);
FontStyle ReadFontStyle(ByteReader& in);

// The layout before it, which has the same fields in another order.
FontRecord ReadEarlyFontRecord(ByteReader& in);
FontStyle ReadEarlyFontStyle(ByteReader& in);

// The first layout: a size, four attributes and two colours.
FontRecord ReadBasicFontRecord(ByteReader& in);

// A name in a field of `size` bytes: up to its NUL, and never longer than size - 1.
std::string ReadPaddedName(ByteReader& in, size_t size);
