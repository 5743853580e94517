/*
 * Builds a text object by appending characters and commands in the order of the calls. Characters
 * go to the text, while a command leaves a placeholder there and puts its byte and argument into
 * the data, so the two runs stay in step. Nearly all content passes through Text or Command, which
 * also keep the list of positions. Attribute setters change the object as a whole, wherever they
 * stand in the chain, and conversion to Object adds the closing commands.
 */
#include "titlebuilder/paragraph.h"

#include <utility>

#include "engine/common/hash.h"

namespace titlebuilder {
namespace {

TextCommand HotspotByte(HotspotCommand command, bool twin) {
    return static_cast<TextCommand>(static_cast<uint8_t>(command) | (twin ? kHotspotTwinBit : 0));
}

}  // namespace

Paragraph::Paragraph(std::string_view text, FontId font) {
    // The attribute setters dereference this without a check, so it must exist before any of them
    // runs.
    object_.attributes.emplace();
    // Comes before the text, so that the font applies from the first character and takes position
    // 0.
    if (font != kNoFont) Font(font);
    Text(text);
}

// The three control characters become commands and never reach the text themselves. "a\tb" takes
// three positions: a character, a command and a character.
Paragraph& Paragraph::Text(std::string_view text) {
    for (const char character : text) {
        if (character == '\n') {
            LineBreak();
        } else if (character == '\r') {
            ParagraphEnd();
        } else if (character == '\t') {
            Tab();
        } else {
            object_.text += character;
            object_.positions += character;
        }
    }
    return *this;
}

Paragraph& Paragraph::Font(FontId font) {
    return Command(TextCommand::kFont, ByteWriter().U16(font).View());
}

Paragraph& Paragraph::LineBreak() { return Command(TextCommand::kLineBreak); }

Paragraph& Paragraph::ParagraphEnd() { return Command(TextCommand::kParagraphEnd); }

Paragraph& Paragraph::Tab() { return Command(TextCommand::kTab); }

Paragraph& Paragraph::SpacedLineEnd(int16_t extraPixels) {
    return Command(TextCommand::kSpacedLineEnd, ByteWriter().I16(extraPixels).View());
}

Paragraph& Paragraph::NonBreakingSpace() { return Command(TextCommand::kNonBreakingSpace); }

Paragraph& Paragraph::OptionalHyphen() { return Text("-").Command(TextCommand::kOptionalHyphen); }

// Text, positions and data must grow together here, since the placeholder in the text stands for
// the next command in the data. The argument follows its command byte directly: a font adds one
// placeholder and three bytes of data.
Paragraph& Paragraph::Command(TextCommand command, ByteSpan argument) {
    object_.text += kCommandPlaceholder;
    object_.positions += kCommandPlaceholder;
    object_.data.push_back(static_cast<uint8_t>(command));
    object_.Append(argument);
    return *this;
}

// The context is stored only as its hash. The label goes through Text, so control characters in it
// become commands inside the hotspot.
Paragraph& Paragraph::Jump(std::string_view context, std::string_view label) {
    return BeginHotspot(HotspotCommand::kJump, HashName(context)).Text(label).EndHotspot();
}

Paragraph& Paragraph::Popup(std::string_view context, std::string_view label) {
    return BeginHotspot(HotspotCommand::kPopup, HashName(context)).Text(label).EndHotspot();
}

Paragraph& Paragraph::Macro(std::string_view macro, std::string_view label) {
    return BeginHotspot(HotspotCommand::kMacro, macro).Text(label).EndHotspot();
}

Paragraph& Paragraph::BeginHotspot(HotspotCommand command, uint32_t value, bool twin) {
    return Command(HotspotByte(command, twin), ByteWriter().U32(value).View());
}

Paragraph& Paragraph::BeginHotspot(HotspotCommand command, std::string_view target, bool twin) {
    // Counts the terminating zero as well: "abc" gives 4.
    const auto length = static_cast<uint16_t>(target.size() + 1);
    return Command(HotspotByte(command, twin), ByteWriter().U16(length).CString(target).View());
}

Paragraph& Paragraph::EndHotspot() { return Command(TextCommand::kHotspotEnd); }

Paragraph& Paragraph::Inline(Object object) {
    return AddObject(TextCommand::kInlineObject, std::move(object));
}

Paragraph& Paragraph::FloatLeft(Object object) {
    return AddObject(TextCommand::kFloatLeft, std::move(object));
}

Paragraph& Paragraph::FloatRight(Object object) {
    return AddObject(TextCommand::kFloatRight, std::move(object));
}

// The command byte must be in the data before Nest notes the offset, so that the object lands
// right behind it.
Paragraph& Paragraph::AddObject(TextCommand command, Object object) {
    Command(command);
    // Drops the command's own position, but its placeholder stays in the text. With 5 positions
    // before and an object that covers 3, the next position is 8, not 9.
    object_.positions.pop_back();
    object_.Nest(std::move(object));
    return *this;
}

Paragraph& Paragraph::InTwips() {
    object_.attributes->hasExtended = true;
    object_.attributes->extended = kParagraphInTwips;
    return *this;
}

Paragraph& Paragraph::Justify(Justification justification) {
    object_.attributes->justification = justification;
    return *this;
}

Paragraph& Paragraph::Spacing(int16_t before, int16_t after, int16_t line) {
    object_.attributes->spaceBefore = before;
    object_.attributes->spaceAfter = after;
    object_.attributes->lineSpacing = line;
    return *this;
}

Paragraph& Paragraph::Indent(int16_t left, int16_t right, int16_t firstLine) {
    object_.attributes->leftIndent = left;
    object_.attributes->rightIndent = right;
    object_.attributes->firstIndent = firstLine;
    return *this;
}

Paragraph& Paragraph::TabInterval(int16_t interval) {
    object_.attributes->tabInterval = interval;
    return *this;
}

Paragraph& Paragraph::TabAt(int16_t position, TabType type) {
    // Tabs keep the order of the calls; nothing sorts them here.
    object_.attributes->tabs.push_back({position, type});
    return *this;
}

Paragraph& Paragraph::Border(uint16_t sides, BorderStyle style) {
    object_.attributes->hasBorder = true;
    // The shift binds tighter than the `|`, so the style goes into the bits from kBorderStyleShift
    // up and the sides are kept as given. A second call replaces the first.
    object_.attributes->borderFlags = sides | static_cast<uint16_t>(style) << kBorderStyleShift;
    return *this;
}

Paragraph& Paragraph::NoWrap() {
    object_.attributes->noWrap = true;
    return *this;
}

Paragraph& Paragraph::OpenEnded() {
    openEnded_ = true;
    return *this;
}

int Paragraph::Position() const { return static_cast<int>(object_.positions.size()); }

// Works on a copy, so the paragraph can be extended and converted again without gathering closing
// commands. Paragraph("Hi") gives 5 positions: the font, two characters, the paragraph end and the
// end command.
Paragraph::operator Object() const {
    Paragraph closed = *this;
    if (!openEnded_) closed.ParagraphEnd();
    return std::move(closed.Command(TextCommand::kEnd).object_);
}

}  // namespace titlebuilder
