#include "engine/title/system_file.h"

std::optional<SystemFile> SystemFile::Parse(ByteSpan file) {
    ByteReader in(file);
    if (file.size() > kMaxSystemFileSize || in.U16() != kSystemMagic ||
        in.U16() != kSystemVersion) {
        return std::nullopt;
    }
    in.Skip(kSystemUnusedHeaderBytes);
    SystemFile system;
    system.flags_ = in.U16();
    if (!in.Ok()) return std::nullopt;
    system.records_.assign(in.Rest().begin(), in.Rest().end());
    return system;
}

std::vector<ByteSpan> SystemFile::Find(int32_t tag) const {
    std::vector<ByteSpan> found;
    ByteReader in(records_);
    for (uint16_t stored = in.U16(); stored != kTagEnd; stored = in.U16()) {
        const ByteSpan data = in.Take(in.U16());
        if (in.Ok() && stored == tag) found.push_back(data);
    }
    return found;
}

std::optional<int32_t> SystemFile::FindNumber(SystemTag tag) const {
    const std::vector<ByteSpan> found = Find(tag);
    if (found.empty()) return std::nullopt;
    ByteReader in(found.front());
    const int32_t number = in.I32();
    return in.Ok() ? std::optional{number} : std::nullopt;
}
