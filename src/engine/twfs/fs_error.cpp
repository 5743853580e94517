#include "engine/twfs/fs_error.h"

#include <vector>

namespace {

// A thread without an entry has the code kOk, so purging those entries loses nothing.
struct ErrorList {
    FsErrorEntry* Find(OsThreadId thread) {
        for (FsErrorEntry& entry : entries) {
            if (entry.thread == thread) return &entry;
        }
        return nullptr;
    }

    OsMutex mutex;
    std::vector<FsErrorEntry> entries;
};

// Never destroyed: the destructors of other statics may still close stores.
ErrorList& Errors() {
    static ErrorList* const list = new ErrorList;
    return *list;
}

}  // namespace

Status FsGetError() { return FsThreadErrorRecord().code; }

Status FsSetError(Status code, const char* module, int32_t line) {
    const FsErrorEntry latest{
        .thread = OsCurrentThread(), .code = code, .module = module, .line = line};
    ErrorList& list = Errors();
    const OsLock lock(list.mutex);
    if (FsErrorEntry* entry = list.Find(latest.thread)) {
        *entry = latest;
    } else if (code != kOk) {
        list.entries.push_back(latest);
    }
    return code;
}

FsErrorEntry FsThreadErrorRecord() {
    const OsThreadId thread = OsCurrentThread();
    ErrorList& list = Errors();
    const OsLock lock(list.mutex);
    const FsErrorEntry* entry = list.Find(thread);
    return entry ? *entry : FsErrorEntry{.thread = thread};
}

void FsPurgeErrors(bool all) {
    ErrorList& list = Errors();
    const OsLock lock(list.mutex);
    std::erase_if(list.entries,
                  [all](const FsErrorEntry& entry) { return all || entry.code == kOk; });
    list.entries.shrink_to_fit();
}
