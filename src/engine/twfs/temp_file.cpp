#include "engine/twfs/temp_file.h"

#include "engine/twfs/fs_error.h"

FsTempFile::~FsTempFile() {
    if (fid) Remove();
}

bool FsTempFile::Remove() {
    const bool closed = fid.file.Close();
    return OsRemoveFile(moniker.Spelling()) && closed;
}

std::unique_ptr<FsTempFile> FsOpenTempFile(std::string_view name) {
    // The file that reserves the name is kept, so that nobody can take the name meanwhile.
    const std::optional<std::string> path = FmTempFileName(name);
    if (!path) return nullptr;
    auto temp = std::make_unique<FsTempFile>();
    if (const auto moniker = FmFromPath(*path)) {
        temp->moniker = *moniker;
        temp->fid = FidOpen(*moniker, OsAccess::kReadWrite, OsSharing::kExclusive);
    }
    if (temp->fid) return temp;
    OsRemoveFile(*path);
    return FsFail(kFsCannotCreate, nullptr);
}
