#include "phrasectl/data/state_file.h"

#include <windows.h>

#include "phrasectl/data/cipher.h"
#include "phrasectl/data/files.h"

namespace {

// Many times what every job title there is would take.
constexpr size_t kMaxFileSize = 4 * 1024 * 1024;

std::string TemporaryFolder() {
    char folder[1024];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    return length < sizeof folder ? WithTrailingBackslash({folder, length}) : std::string();
}

}  // namespace

PhraseStateFile::PhraseStateFile(std::string_view stub, int32_t context) {
    const std::string folder = TemporaryFolder();
    if (stub.empty() || context < 1 || folder.empty()) return;
    const std::string name = std::string(stub) + std::to_string(context);
    path_ = folder + "_~A" + PhraseCipherEncode(name) + ".ZEM";
}

bool PhraseStateFile::Load(CStickyMenuData& data) const {
    if (path_.empty()) return false;
    const std::optional<Bytes> body = ReadSmallFile(path_, kMaxFileSize);
    return body && data.Deserialize(ByteSpan(*body));
}

bool PhraseStateFile::Save(const CStickyMenuData& data) const {
    return !path_.empty() && ReplaceFileContent(path_, data.Serialize());
}
