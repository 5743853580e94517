/*
 * Converts between a group in memory and its stored form: a header, padding and a bit vector with
 * one bit per item. Loading and reading share Parse and differ in a Dialect, which sets where old
 * versions keep their bits and which codes report damage. Parse accepts a group when its bits add
 * up to the stored count. Encode writes the current version, whatever version the group came from.
 */
#include "viewer/tidewell/group_file.h"

#include <algorithm>
#include <optional>

#include "engine/common/fts_status.h"
#include "engine/title/baggage.h"

namespace {

// Two 16-bit fields, five of 32 bits and the 16-bit state: 2 * 2 + 5 * 4 + 2 = 26. Encode fills
// the rest up to 40 with 14 zero bytes.
constexpr size_t kHeaderFieldsSize = 26;
constexpr size_t kPaddedHeaderSize = 40;

// Before this version the state and the size in items were not kept up.
constexpr uint16_t kVersionWithState = 9;

constexpr Status kBadGroupFile = kErrNoTitle;

// The two ways of reading a group differ in these.
struct Dialect {
    size_t oldVersionBitsOffset;
    bool oldVersionSizeFromBytes;
    Status shortFile;
    Status wrongCount;
};
constexpr Dialect kLoading{kPaddedHeaderSize, true, kBadGroupFile, kBadGroupFile};
constexpr Dialect kReading{kHeaderFieldsSize, false, kFtsReadFailed, kFtsInconsistent};

// Returns the stored size of the bit vector.
uint32_t ReadHeader(ByteReader& in, Group& group) {
    group.magic = in.U16();
    group.version = in.U16();
    const uint32_t vectorBytes = in.U32();
    group.highest = in.U32();
    group.lowest = in.U32();
    group.count = in.U32();
    group.sizeInItems = in.U32();
    group.state = GroupState{in.U16()};
    if (group.version < kVersionWithState) group.state = GroupState::kBuilt;
    return vectorBytes;
}

// A range that leaves the vector comes out short of its count.
void FillRange(Group& group) {
    // Both ends belong to the range: items 3 to 9 set bits 3 to 7 of the first byte and bits 0 and
    // 1 of the second.
    for (uint32_t item = group.lowest; item <= group.highest && item / 8 < group.bits.size();
         ++item) {
        group.bits[item / 8] |= 1 << item % 8;
    }
    group.state = GroupState::kCompacted;
}

Status Parse(ByteReader in, const Dialect& dialect, Group& group) {
    const uint32_t storedBytes = ReadHeader(in, group);
    if (!in.Ok()) return dialect.shortFile;
    if (GroupFileCheckHeader(group) != kOk) return kBadGroupFile;
    // With a stored size of 0 the highest item gives the size: 17 needs 17 / 8 + 1 = 3 bytes. The
    // limit is checked before anything of that size is allocated.
    const uint32_t vectorBytes = storedBytes != 0 ? storedBytes : group.highest / 8 + 1;
    if (vectorBytes > kGroupMaxVectorBytes) return kErrOutOfMemory;
    const bool old = group.version < kVersionWithState;
    if (old && dialect.oldVersionSizeFromBytes) group.sizeInItems = vectorBytes * 8;

    if (group.state == GroupState::kRange) {
        group.bits.resize(vectorBytes);
        FillRange(group);
    } else {
        in.Seek(group.version < kGroupVersion ? dialect.oldVersionBitsOffset : kPaddedHeaderSize);
        const ByteSpan bits = in.Take(vectorBytes);
        if (!in.Ok()) return dialect.shortFile;
        group.bits.assign(bits.begin(), bits.end());
    }
    if (GroupCountBits(group.bits) != group.count) return dialect.wrongCount;
    return old ? GroupCompact(&group) : kOk;
}

GroupPtr ParseGroup(ByteSpan file, const Dialect& dialect, Status& error) {
    auto group = std::make_unique<Group>();
    error = Parse(file, dialect, *group);
    if (error != kOk) return nullptr;
    return group;
}

Bytes Encode(const Group& group) {
    const auto vectorBytes = static_cast<uint32_t>(group.bits.size());
    const bool old = group.version < kVersionWithState;
    ByteWriter out;
    out.U16(group.magic).U16(kGroupVersion).U32(vectorBytes);
    // Without a vector, a reader takes its size from the highest item.
    out.U32(group.bits.empty() ? 0 : group.highest).U32(group.lowest).U32(group.count);
    // A group from before the state was kept gets its size from the vector, 8 items per byte,
    // because the version written above makes readers rely on this field.
    out.U32(old ? vectorBytes * 8 : group.sizeInItems);
    out.U16(static_cast<uint16_t>(old ? GroupState::kBuilt : group.state));
    out.Zeros(kPaddedHeaderSize - out.Size());
    // With an empty vector the header holds size 0 and highest 0, from which Parse derives 0 / 8 +
    // 1 = 1 byte. The single zero byte keeps such a file from being too short.
    return (group.bits.empty() ? out.U8(0) : out.Append(group.bits)).Release();
}

}  // namespace

GroupPtr GroupFileLoad(TitleRecord* title, std::string_view name, Status& error) {
    const std::optional<Bytes> file =
        BaggageReadRange(title, name, title != nullptr, 0, 0, nullptr, &error);
    return file ? ParseGroup(*file, kLoading, error) : nullptr;
}

GroupPtr GroupFileRead(Fid* file, Status& error) {
    if (!file || !*file) {
        error = kErrBadArgument;
        return nullptr;
    }
    Bytes content(std::clamp<int32_t>(FidSize(*file), 0, kPaddedHeaderSize + kGroupMaxVectorBytes));
    // A failed read leaves an empty buffer, so Parse finds no header and reports kFtsReadFailed,
    // its code for a short file.
    if (FidReadExactly(*file, 0, content) != kOk) content.clear();
    return ParseGroup(content, kReading, error);
}

Status GroupFileWrite(Fid* file, const Group* group) {
    if (!file || !*file || !group) return kFtsBadArgument;
    const Bytes content = Encode(*group);
    if (FidWrite(*file, content) == std::ssize(content)) return kOk;
    return FsGetError() == kFsDiskFull ? kFtsDiskFull : kFtsReadOnly;
}

Status GroupFileCheckHeader(const Group& header) { return GroupCheck(&header); }
