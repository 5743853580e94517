// What a topic record holds: one object, which may have further objects nested in it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "bytes/bytes.h"
#include "engine/datapres/object_header.h"
#include "engine/datapres/paragraph_attributes.h"

namespace titlebuilder {

// Made by Paragraph, Table or RawObject.
struct Object {
    struct Nested;

    void Append(ByteSpan bytes);

    // Puts `object` after the data so far; its text positions follow those so far.
    void Nest(Object object);

    ObjectType type = ObjectType::kCountedText;
    std::optional<ParagraphAttributes> attributes;  // Stored before the data of a text object.
    Bytes data;
    std::vector<Nested> nested;
    std::string text;  // Its own share of the record's text.

    // What is seen at each text position that the object covers, nested objects included: a
    // character, or 0 for a command or a picture. This is what gets indexed.
    std::string positions;
};

struct Object::Nested {
    size_t dataOffset;
    Object object;
};

// Any object without text, such as a picture or an embedded window: `data` follows its header.
Object RawObject(ObjectType type, ByteSpan data, size_t positions = 1);

// An object as it is stored in a record, before phrase compression.
struct EncodedObject {
    Bytes object;
    std::string text;
};

EncodedObject EncodeObject(const Object& object);

}  // namespace titlebuilder
