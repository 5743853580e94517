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

// Made early and so destroyed late: the destructors of other static objects may close stores.
[[gnu::init_priority(200)]] ErrorList errors;

}  // namespace

Status FsGetError() { return FsThreadErrorRecord().code; }

Status FsSetError(Status code, const char* module, int32_t line) {
    const FsErrorEntry latest{
        .thread = OsCurrentThread(), .code = code, .module = module, .line = line};
    const OsLock lock(errors.mutex);
    if (FsErrorEntry* entry = errors.Find(latest.thread)) {
        *entry = latest;
    } else if (code != kOk) {
        errors.entries.push_back(latest);
    }
    return code;
}

FsErrorEntry FsThreadErrorRecord() {
    const OsThreadId thread = OsCurrentThread();
    const OsLock lock(errors.mutex);
    const FsErrorEntry* entry = errors.Find(thread);
    return entry ? *entry : FsErrorEntry{.thread = thread};
}

void FsPurgeErrors(bool all) {
    const OsLock lock(errors.mutex);
    std::erase_if(errors.entries,
                  [all](const FsErrorEntry& entry) { return all || entry.code == kOk; });
    errors.entries.shrink_to_fit();
}
