/*
 * Flattens a tree of objects into one run of bytes and one run of text. Nest records where in the
 * parent's data a child belongs, and Encode later puts the child's finished bytes there.
 */
#include "titlebuilder/object.h"

#include <stdexcept>
#include <utility>

#include "engine/fcmanage/address.h"

namespace titlebuilder {
namespace {

// The text of an object comes before that of the objects nested in it.
void Encode(const Object& object, ByteWriter& out, std::string& text) {
    if (object.positions.size() > kMaxTextOffset) {
        throw std::runtime_error("an object covers more text positions than a record can count");
    }
    ByteWriter data;
    if (object.attributes) {
        ParagraphAttributes attributes = *object.attributes;
        // Where this object's text begins in the whole record: after 10 bytes of earlier text it
        // is 10. It must be set before the text is appended.
        attributes.textOffset = static_cast<int32_t>(text.size());
        PackParagraphAttributes(attributes, data);
    }
    text += object.text;

    ByteReader own(object.data);
    for (const Object::Nested& nested : object.nested) {
        // Copies the object's own data up to the child's place. With 8 bytes and children at 2 and
        // 5, the pieces are 2, 3 and the remaining 3 bytes.
        data.Append(own.Take(nested.dataOffset - own.Position()));
        Encode(nested.object, data, text);
    }
    data.Append(own.Rest());

    // The header comes last because its size includes the encoded children, though it precedes the
    // data in the output.
    PackObjectHeader({.type = object.type,
                      .size = static_cast<int32_t>(data.Size()),
                      .count = static_cast<uint16_t>(object.positions.size())},
                     out);
    out.Append(data.View());
}

}  // namespace

void Object::Append(ByteSpan bytes) { data.insert(data.end(), bytes.begin(), bytes.end()); }

void Object::Nest(Object object) {
    // Parents count their children's positions too, so a child must be complete when it is nested:
    // later changes to the original don't reach this copy.
    positions += object.positions;
    nested.push_back({data.size(), std::move(object)});
}

Object RawObject(ObjectType type, ByteSpan data, size_t positions) {
    Object object;
    object.type = type;
    object.Append(data);
    object.positions.assign(positions, '\0');
    return object;
}

EncodedObject EncodeObject(const Object& object) {
    ByteWriter out;
    std::string text;
    Encode(object, out, text);
    return {out.Release(), std::move(text)};
}

}  // namespace titlebuilder
