// The stored codes inside text and table objects. Each 0 byte of an object's text stands for the
// next command of the stream that follows its paragraph attributes.
#pragma once

#include <cstdint>

inline constexpr uint8_t kCommandPlaceholder = 0;

enum class TextCommand : uint8_t {
    kMark4 = 0x20,  // Position marks, followed by 4, 2 and 6 bytes that are skipped.
    kMark2 = 0x21,
    kMark6 = 0x22,
    kFont = 0x80,  // u16 font id
    kLineBreak = 0x81,
    kParagraphEnd = 0x82,
    kTab = 0x83,
    kSpacedLineEnd = 0x85,  // i16 extra spacing
    kInlineObject = 0x86,   // This and the next two are followed by a whole object.
    kFloatLeft = 0x87,
    kFloatRight = 0x88,
    kHotspotEnd = 0x89,
    kNonBreakingSpace = 0x8B,
    kOptionalHyphen = 0x8C,  // The text holds the hyphen, just before the placeholder.
    kEnd = 0xFF,
};

// The commands that open a hotspot. Each kind has a twin that differs in kHotspotTwinBit and leads
// to the same place.
enum class HotspotCommand : uint8_t {
    kMacro = 0xC8,         // text
    kPopupByValue = 0xE0,  // 32-bit value
    kJumpByValue = 0xE1,   // 32-bit value
    kPopup = 0xE2,         // context hash
    kJump = 0xE3,          // context hash
    kPopupByText = 0xEA,   // text
    kJumpByText = 0xEB,    // text
};

inline constexpr uint8_t kHotspotTwinBit = 0x04;
inline constexpr uint8_t kHotspotFormMask = 0xD8;

// A hotspot command followed by a 32-bit value.
constexpr bool HotspotCarriesValue(uint8_t command) { return (command & kHotspotFormMask) == 0xC0; }

// A hotspot command followed by a u16 length and that many bytes.
constexpr bool HotspotCarriesText(uint8_t command) { return (command & kHotspotFormMask) == 0xC8; }

// Bits of a table's flags byte.
inline constexpr uint8_t kTableAbsolute = 0x01;  // Else sizes are shares of kTableWholeWidth.
inline constexpr uint8_t kTableInTwips = 0x02;   // Else half-points.

inline constexpr int32_t kTableWholeWidth = 32767;
inline constexpr uint16_t kTableEnd = 0xFFFF;  // In place of a cell's column number.
