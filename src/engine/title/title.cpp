#include "engine/title/title.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/common/ascii.h"
#include "engine/common/fts_status.h"
#include "engine/title/title_record.h"

namespace {

// A handle is valid exactly while it is in here, so a stale one is never dereferenced.
struct OpenTitles {
    OsMutex mutex;
    std::vector<TitleRecord*> titles;
};

// Made early and so destroyed late: the destructors of other static objects may close titles.
[[gnu::init_priority(200)]] OpenTitles openTitles;

TitleRecord* FindOpenTitle(const FileMoniker& moniker) {
    const OsLock lock(openTitles.mutex);
    for (TitleRecord* title : openTitles.titles) {
        if (title->thread == OsCurrentThread() && FmSameFile(title->moniker, moniker)) return title;
    }
    return nullptr;
}

std::optional<SystemFile> LoadSystemFile(FileSys& store) {
    const std::optional<Bytes> file = FsReadWholeFile(store, kSystemFileName);
    return file ? SystemFile::Parse(*file) : std::nullopt;
}

bool OpenRequiredFiles(TitleRecord& title, uint8_t flags) {
    title.store = FsOpenSystem(title.moniker, flags);
    if (!title.store) return false;
    std::optional<SystemFile> system = LoadSystemFile(*title.store);
    if (!system) return false;
    title.system = std::move(*system);
    title.topicCount = title.system.FindNumber(kTagTopicCount).value_or(0);

    title.topics.compressed = title.system.TopicsCompressed();
    title.topics.file = FsOpenFile(*title.store, kTopicFileName, flags);
    return title.topics.file && PhraseTableOpen(*title.store, title.topics.phrases) == kOk;
}

std::span<const std::string> Faces(TitleRecord* title) {
    const FontTable* table = TitleFontTable(title);
    return table ? table->faces : std::span<const std::string>();
}

}  // namespace

TitleRecord* TitleOpen(std::string_view name, AbortCallback callback, uintptr_t callbackData,
                       bool readOnly) {
    if (name.empty()) return nullptr;
    std::optional<FileMoniker> moniker = FsFindTitle(name);
    if (!moniker) return nullptr;
    if (TitleRecord* shared = FindOpenTitle(*moniker)) {
        ++shared->references;
        return shared;
    }

    auto title = std::make_unique<TitleRecord>();
    title->moniker = std::move(*moniker);
    title->abortCallback = callback;
    title->callbackData = callbackData;
    if (!OpenRequiredFiles(*title, readOnly ? kFsReadOnly : kFsReadWrite)) return nullptr;

    const OsLock lock(openTitles.mutex);
    openTitles.titles.push_back(title.get());
    return title.release();
}

void TitleClose(TitleRecord* title) {
    if (!TitleIsValid(title) || --title->references > 0) return;
    const std::unique_ptr<TitleRecord> closed(title);
    const OsLock lock(openTitles.mutex);
    std::erase(openTitles.titles, title);
}

bool TitleIsValid(const TitleRecord* title) {
    const OsLock lock(openTitles.mutex);
    return std::ranges::count(openTitles.titles, title) > 0;
}

int32_t TitleTopicCount(TitleRecord* title) { return TitleIsValid(title) ? title->topicCount : -1; }

std::string TitlePath(TitleRecord* title) {
    return TitleIsValid(title) ? title->moniker.Path() : std::string();
}

bool TitleGetFileTime(TitleRecord* title, uint64_t& time) {
    if (!TitleIsValid(title)) return false;
    const std::optional<uint64_t> written = OsLastWriteTime(title->moniker.Spelling());
    if (written) time = *written;
    return written.has_value();
}

FileSys* TitleFileSys(TitleRecord* title) {
    return TitleIsValid(title) ? title->store.get() : nullptr;
}

FontTable* TitleFontTable(TitleRecord* title) {
    if (!TitleIsValid(title)) return nullptr;
    if (!title->fontTable) title->fontTable = FontTableLoad(*title->store, &title->error);
    return title->fontTable.get();
}

std::span<const CharTable* const> TitleGetCharMaps(TitleRecord* title) {
    if (!TitleIsValid(title) || !title->fontTable) return {};
    return title->fontTable->charMaps;
}

Status TitleGetFontName(TitleRecord* title, int number, std::string& name) {
    if (!TitleIsValid(title)) return kFtsBadArgument;
    const std::span<const std::string> faces = Faces(title);
    if (number < 0 || number >= std::ssize(faces)) return kFontNotFound;
    name = faces[number];
    return kOk;
}

int TitleFindFontName(TitleRecord* title, std::string_view name, Status& code) {
    if (!TitleIsValid(title) || name.empty()) {
        code = kFtsBadArgument;
        return -1;
    }
    const std::span<const std::string> faces = Faces(title);
    const auto found = std::ranges::find_if(
        faces, [&](const std::string& face) { return EqualsIgnoringCase(face, name); });
    code = found != faces.end() ? kOk : kFontNotFound;
    return static_cast<int>(found - faces.begin());
}

int TitleThreadCleanup(int keep) {
    if (keep == 0) FsFreeErrors();
    return 0;
}
