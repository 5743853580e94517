/*
 * Works out where each byte of a literal run went in the compressed stream, and overwrites four of
 * them one at a time, in memory or in a file, so that the flag bytes between them keep their
 * values.
 */
#include "engine/lz/lz_patch.h"

#include "engine/lz/lz_format.h"

namespace {

// How far behind the first byte of a run of literals its byte `index` is stored.
uint64_t StoredDistance(uint64_t index, uint16_t flagBit) {
    // From flag bit 6, bytes 0 and 1 fill the group, and byte 2 lands at 2 + (6 + 2) / 8 = 3, past
    // the next flag byte.
    return flagBit == LzCheckpoint::kNoFlagBytes ? index : index + (flagBit + index) / kLzGroupSize;
}

}  // namespace

bool LzPatch(std::span<uint8_t> stream, const LzCheckpoint& checkpoint, size_t offset,
             uint32_t value) {
    const Bytes patch = ByteWriter().U32(value).Release();
    const auto target = [&](uint64_t i) {
        return checkpoint.outputPosition + StoredDistance(offset + i, checkpoint.flagBit);
    };
    // Targets rise with the index, so checking the last one covers all four.
    if (offset >= stream.size() || target(patch.size() - 1) >= stream.size()) return false;
    for (size_t i = 0; i < patch.size(); ++i) stream[target(i)] = patch[i];
    return true;
}

bool LzPatchFile(FsFile& file, int32_t outputBase, size_t offset, uint16_t flagBit, uint32_t value,
                 bool keepPosition) {
    const Bytes patch = ByteWriter().U32(value).Release();
    const int32_t position = FsTell(file);
    bool written = outputBase >= 0 && offset <= INT32_MAX;
    for (size_t i = 0; written && i < patch.size(); ++i) {
        const uint64_t target = outputBase + StoredDistance(uint64_t{offset} + i, flagBit);
        written = target <= INT32_MAX && FsSeekFile(file, static_cast<int32_t>(target)) >= 0 &&
                  FsWriteFile(file, ByteSpan(patch).subspan(i, 1)) == 1;
    }
    const FsErrorKeeper keeper;
    if (keepPosition) FsSeekFile(file, position);
    return written;
}
