// The objects of a record and the commands of its text, as views into the record's bytes.
#pragma once

#include <cstdint>
#include <optional>

#include "bytes/bytes.h"
#include "engine/datapres/object_header.h"
#include "engine/datapres/text_commands.h"

// Objects within objects, deeper than any title has them.
inline constexpr int kMaxObjectDepth = 8;

enum class ObjectKind { kText, kPicture, kTable, kWindow, kOther };

struct PackedObject {
    ObjectHeader header{};
    ByteSpan data{};

    ObjectKind Kind() const;
};

// Leaves `in` after the object; nullopt when it reaches past the end.
std::optional<PackedObject> ReadObject(ByteReader& in);

struct PackedCommand {
    const uint8_t* start = nullptr;
    TextCommand code = TextCommand::kEnd;  // any byte without a name of its own opens a hotspot
    int value = 0;                         // a font id, or extra line spacing
    PackedObject object{};                 // of the commands that bring one
    bool known = true;  // false for a byte that is no command at all; it is read like a hotspot
};

// Leaves `in` at the next command; nullopt when this one reaches past the end.
std::optional<PackedCommand> ReadCommand(ByteReader& in);

// Whether a line may end in front of the command, even in the middle of a word.
bool CommandAllowsBreak(TextCommand code);
