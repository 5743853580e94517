// The packed attributes at the start of a text object.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bytes/bytes.h"

// The fourth stored value is laid out like kRight.
enum class Justification : uint8_t { kLeft = 0, kRight = 1, kCenter = 2, kRightToo = 3 };

// Any other stored value is laid out like kCenter.
enum class TabType : int16_t { kLeft = 0, kRight = 1, kCenter = 2 };

struct TabStop {
    int16_t position = 0;  // 0 to 16,383
    TabType type = TabType::kLeft;

    bool operator==(const TabStop&) const = default;
};

// Bits of ParagraphAttributes::borderFlags. A BorderStyle lies above them.
inline constexpr uint16_t kBorderBox = 0x01;
inline constexpr uint16_t kBorderTop = 0x02;
inline constexpr uint16_t kBorderLeft = 0x04;
inline constexpr uint16_t kBorderBottom = 0x08;
inline constexpr uint16_t kBorderRight = 0x10;
inline constexpr int kBorderStyleShift = 5;
inline constexpr uint16_t kBorderStyleMask = 0xE0;

// Styles 5 to 7 take room but are not drawn.
enum class BorderStyle : uint8_t { kSingle = 0, kThick, kDouble, kShadow, kSingleToo };

// Bit of ParagraphAttributes::extended: distances are twips, not half-points.
inline constexpr int32_t kParagraphInTwips = 1;

struct ParagraphAttributes {
    int32_t textOffset = 0;  // Where the object's text starts within the text of its record.
    bool flagA = false;      // Stored, but without a meaning here.
    bool hasExtended = false;
    int32_t extended = 0;
    Justification justification = Justification::kLeft;
    bool noWrap = false;

    int16_t spaceBefore = 0;
    int16_t spaceAfter = 0;
    int16_t lineSpacing = 0;  // At least this much; when negative, exactly its magnitude.
    int16_t leftIndent = 0;
    int16_t rightIndent = 0;
    int16_t firstIndent = 0;
    int16_t tabInterval = 0;  // 0 is not stored, and reads back as about half an inch.

    bool hasBorder = false;
    uint16_t borderFlags = 0;
    uint8_t borderByte = 0;  // Written, but skipped on reading.
    std::vector<TabStop> tabs = {};

    bool InTwips() const { return (extended & kParagraphInTwips) != 0; }
    bool operator==(const ParagraphAttributes&) const = default;
};

// Leaves `in` at the object's commands. Nullopt when the bytes run out or the tab count is
// negative.
std::optional<ParagraphAttributes> UnpackParagraphAttributes(ByteReader& in);

void PackParagraphAttributes(const ParagraphAttributes& attributes, ByteWriter& out);
