/*
 * Decodes objects and text commands from a byte stream without copying their data. ReadCommand
 * takes the code byte, lets ReadArguments consume what follows it, and comes back to ReadObject
 * for commands that bring an object. Errors collect in the reader, so the steps run on unchecked
 * and the result is tested once at the end.
 */
#include "viewer/frame/packed_object.h"

namespace {

// A value hotspot is followed by four bytes, any other by a 16-bit length and that many bytes. An
// unknown code is skipped in the second way, with `known` cleared.
void SkipHotspotTarget(ByteReader& in, PackedCommand& command) {
    const auto code = static_cast<uint8_t>(command.code);
    command.known = HotspotCarriesValue(code) || HotspotCarriesText(code);
    in.Skip(HotspotCarriesValue(code) ? sizeof(int32_t) : in.U16());
}

void ReadArguments(ByteReader& in, PackedCommand& command) {
    switch (command.code) {
        case TextCommand::kMark2: return in.Skip(2);
        case TextCommand::kMark4: return in.Skip(4);
        case TextCommand::kMark6: return in.Skip(6);
        case TextCommand::kFont: command.value = in.U16(); return;
        case TextCommand::kSpacedLineEnd: command.value = in.I16(); return;
        case TextCommand::kInlineObject:
        case TextCommand::kFloatLeft:
        case TextCommand::kFloatRight:
            // The empty object is a mere filler: a failed read also fails `in`, so ReadCommand
            // drops the whole command.
            command.object = ReadObject(in).value_or(PackedObject{});
            return;
        case TextCommand::kLineBreak:
        case TextCommand::kParagraphEnd:
        case TextCommand::kTab:
        case TextCommand::kHotspotEnd:
        case TextCommand::kNonBreakingSpace:
        case TextCommand::kOptionalHyphen:
        case TextCommand::kEnd: return;
    }
    // Reached by codes that match no case above, which is how hotspot openings arrive here.
    SkipHotspotTarget(in, command);
}

}  // namespace

ObjectKind PackedObject::Kind() const {
    switch (header.type) {
        case ObjectType::kText:
        case ObjectType::kCountedText: return ObjectKind::kText;
        case ObjectType::kPicture:
        case ObjectType::kCountedPicture: return ObjectKind::kPicture;
        case ObjectType::kTable:
        case ObjectType::kCountedTable: return ObjectKind::kTable;
        case ObjectType::kWindow:
        case ObjectType::kCountedWindow: return ObjectKind::kWindow;
        default: return ObjectKind::kOther;
    }
}

std::optional<PackedObject> ReadObject(ByteReader& in) {
    const std::optional<ObjectHeader> header = UnpackObjectHeader(in);
    // Failing the reader makes Ok() false below, which keeps the empty header from being
    // dereferenced.
    if (!header) in.Fail();
    const ByteSpan data = in.Take(header ? header->size : 0);
    return in.Ok() ? std::optional{PackedObject{*header, data}} : std::nullopt;
}

std::optional<PackedCommand> ReadCommand(ByteReader& in) {
    // The order matters: `start` has to be taken before U8() moves past the code byte.
    PackedCommand command{.start = in.Rest().data(), .code = static_cast<TextCommand>(in.U8())};
    ReadArguments(in, command);
    return in.Ok() ? std::optional{command} : std::nullopt;
}

// Font changes, marks, both ends of a hotspot and non-breaking spaces give false, so a word that
// runs across them stays whole.
bool CommandAllowsBreak(TextCommand code) {
    switch (code) {
        case TextCommand::kLineBreak:
        case TextCommand::kParagraphEnd:
        case TextCommand::kTab:
        case TextCommand::kSpacedLineEnd:
        case TextCommand::kInlineObject:
        case TextCommand::kFloatLeft:
        case TextCommand::kFloatRight:
        case TextCommand::kOptionalHyphen:
        case TextCommand::kEnd: return true;
        default: return false;
    }
}
