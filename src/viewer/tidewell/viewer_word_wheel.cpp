/*
 * Searches a keyword list into the caller's group, or into a new one sized for the whole list.
 */
#include "viewer/tidewell/viewer_word_wheel.h"

#include "engine/common/fts_status.h"

Status ViewerWordWheelSearch(WordWheel* wheel, uint16_t flags, std::string_view query,
                             const Group* filter, Group* result) {
    const Status status = WordWheelSearch(wheel, flags, query, filter, result);
    // Runs whatever the status, so the matches of an interrupted search are compacted too.
    GroupCompact(result);
    return status;
}

GroupPtr ViewerWordWheelToGroup(WordWheel* wheel, uint16_t flags, std::string_view query,
                                Status& error) {
    const int32_t count = WordWheelCount(wheel);
    GroupPtr matches = count > 0 ? GroupNew(count, nullptr) : nullptr;
    if (!matches) {
        // A positive count means that GroupNew failed.
        error = count > 0 ? kErrOutOfMemory : kErrBadArgument;
        return nullptr;
    }
    error = ViewerWordWheelSearch(wheel, flags, query, nullptr, matches.get());
    if (error != kOk && error != kFtsInterrupted) return nullptr;
    return matches;
}
