/*
 * Opens small internal files for reading and fetches exact runs of bytes from them, so that the
 * table loaders need not handle short reads.
 */
#include "engine/fts/common/table_file.h"

FtsFilePtr FtsOpenInternalFile(FileSys* store, std::string_view name, std::string_view defaultName,
                               ErrorRecord* error) {
    FtsFilePtr wrapper = FtsFileWrapSystem(store, error);
    // The wrapper goes away on return; the file relies on the caller's store itself, which must
    // stay open.
    return FtsFileOpen(wrapper ? &wrapper : nullptr, name, defaultName, FtsFileKind::kInternal,
                       /*write=*/false, error);
}

std::optional<Bytes> FtsReadBytes(FtsFile& file, int32_t offset, size_t count, ErrorRecord* error) {
    // Checked before allocating, so a false length cannot claim more memory than the file's size.
    if (count <= static_cast<size_t>(FtsFileSize(&file))) {
        Bytes bytes(count);
        const int32_t read = FtsFileReadAt(&file, bytes, offset, error);
        // The read has already set the code, perhaps the callback's own, so it is not replaced.
        if (read < 0) return std::nullopt;
        if (static_cast<size_t>(read) == count) return bytes;
    }
    ErrorSetHere(error, kFtsReadFailed);
    return std::nullopt;
}
