// A text object, written in reading order:
//   Paragraph("See ").Jump("nurse", "Nurse").Text(" for ").Font(bold).Text("more.").Indent(36)
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/datapres/text_commands.h"
#include "titlebuilder/object.h"

namespace titlebuilder {

using FontId = uint16_t;

inline constexpr FontId kDefaultFont = 0;
inline constexpr FontId kNoFont = 0xFFFF;

// Each character and each command takes one text position. A paragraph opens with a font command
// (unless given kNoFont), so its first character is at position 1; it closes with a paragraph end
// and the end command.
class Paragraph {
public:
    explicit Paragraph(std::string_view text = {}, FontId font = kDefaultFont);

    // In `text`, '\n' is a line break, '\r' a paragraph end and '\t' a tab.
    Paragraph& Text(std::string_view text);
    Paragraph& Font(FontId font);
    Paragraph& LineBreak();
    Paragraph& ParagraphEnd();  // What follows is a new paragraph of the same record.
    Paragraph& Tab();
    Paragraph& SpacedLineEnd(int16_t extraPixels);
    Paragraph& NonBreakingSpace();
    Paragraph& OptionalHyphen();  // Two positions: the hyphen and the command.
    Paragraph& Command(TextCommand command, ByteSpan argument = {});

    // A whole hotspot around `label`.
    Paragraph& Jump(std::string_view context, std::string_view label);
    Paragraph& Popup(std::string_view context, std::string_view label);
    Paragraph& Macro(std::string_view macro, std::string_view label);

    // Any kind of hotspot, around anything. `twin` selects the kind's second command byte.
    Paragraph& BeginHotspot(HotspotCommand command, uint32_t value, bool twin = false);
    Paragraph& BeginHotspot(HotspotCommand command, std::string_view target, bool twin = false);
    Paragraph& EndHotspot();

    // These take the positions that the object covers, and none of their own.
    Paragraph& Inline(Object object);
    Paragraph& FloatLeft(Object object);
    Paragraph& FloatRight(Object object);

    // Attributes hold for the whole object. Distances are half-points, unless InTwips is called.
    Paragraph& InTwips();
    Paragraph& Justify(Justification justification);
    Paragraph& Spacing(int16_t before, int16_t after, int16_t line = 0);
    Paragraph& Indent(int16_t left, int16_t right = 0, int16_t firstLine = 0);
    Paragraph& TabInterval(int16_t interval);
    Paragraph& TabAt(int16_t position, TabType type = TabType::kLeft);
    Paragraph& Border(uint16_t sides = kBorderBox, BorderStyle style = BorderStyle::kSingle);
    Paragraph& NoWrap();

    // Closes with the end command alone, without a paragraph end.
    Paragraph& OpenEnded();

    // The text position, within this object, of whatever is added next.
    int Position() const;

    operator Object() const;

private:
    Paragraph& AddObject(TextCommand command, Object object);

    Object object_;
    bool openEnded_ = false;
};

}  // namespace titlebuilder
