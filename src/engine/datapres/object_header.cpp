#include "engine/datapres/object_header.h"

#include "engine/datapres/packed_number.h"

namespace {

constexpr uint8_t kLastUncountedType = 16;

bool HasCount(ObjectType type) { return static_cast<uint8_t>(type) > kLastUncountedType; }

bool IsStoredPlainly(ObjectType type) {
    return type == ObjectType::kTopicHeader || type == ObjectType::kCountedPlain;
}

}  // namespace

std::optional<ObjectHeader> UnpackObjectHeader(ByteReader& in) {
    ObjectHeader header{.type = ObjectType{in.U8()}};
    const bool plain = IsStoredPlainly(header.type);
    header.size = plain ? in.I32() : UnpackI32(in);
    if (HasCount(header.type)) header.count = plain ? in.U16() : UnpackU16(in);
    if (header.size < 0) in.Fail();
    return in.Ok() ? std::optional{header} : std::nullopt;
}

void PackObjectHeader(const ObjectHeader& header, ByteWriter& out) {
    out.U8(static_cast<uint8_t>(header.type));
    if (IsStoredPlainly(header.type)) {
        out.I32(header.size);
        if (HasCount(header.type)) out.U16(header.count);
    } else {
        PackI32(header.size, out);
        if (HasCount(header.type)) PackU16(header.count, out);
    }
}
