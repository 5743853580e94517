// Overwrites four checkpointed bytes of a compressed stream, stepping over its flag bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/lz/lz.h"
#include "engine/twfs/file_sys.h"

// Writes `value` over the bytes that were at `offset` in the checkpoint's run. False, with nothing
// written, when they lie outside `stream`.
bool LzPatch(std::span<uint8_t> stream, const LzCheckpoint& checkpoint, size_t offset,
             uint32_t value);

// The same in an internal file, for a run that begins at `outputBase` with the flag bit `flagBit`.
// False when a write fails.
bool LzPatchFile(FsFile& file, int32_t outputBase, size_t offset, uint16_t flagBit, uint32_t value,
                 bool keepPosition);
