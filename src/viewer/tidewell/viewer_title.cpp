/*
 * Gives the viewer interface its own entry points to the engine's title and topic calls. No state
 * is kept here; apart from fixed arguments and conversions of the file time and module handle,
 * arguments and results pass straight through.
 */
#include "viewer/tidewell/viewer_title.h"

#include "engine/title/title_module.h"

TitleRecord* ViewerTitleOpen(std::string_view path, AbortCallback callback,
                             uintptr_t callbackData) {
    return TitleOpen(path, callback, callbackData, /*readOnly=*/true);
}

TitleRecord* ViewerTitleOpenPlain(std::string_view path) {
    return ViewerTitleOpen(path, nullptr, 0);
}

void ViewerTitleClose(TitleRecord* title) { TitleClose(title); }

bool ViewerTitleIsValid(const TitleRecord* title) { return TitleIsValid(title); }

intptr_t ViewerTitleGetInfo(TitleRecord* title, int32_t code, int32_t argument,
                            std::span<char> buffer) {
    return TitleGetInfo(title, code, argument, buffer);
}

bool ViewerTitleGetFileTime(TitleRecord* title, FILETIME& time) {
    // `time` is written only after the engine has delivered the ticks, so a failed call leaves the
    // caller's value as it was.
    uint64_t ticks = 0;
    if (!TitleGetFileTime(title, ticks)) return false;
    // FILETIME holds the low half first: 0x01D0000012345678 becomes 0x12345678 and 0x01D00000.
    time = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    return true;
}

HMODULE ViewerTitleLoadModule(TitleRecord* title, std::string_view name, Status& error) {
    return static_cast<HMODULE>(TitleLoadModule(title, name, error));
}

TextAddress ViewerContextHashToAddress(TitleRecord* title, uint32_t hash) {
    return ContextHashToAddress(title, hash);
}

TextAddress ViewerTopicNumberToAddress(TitleRecord* title, int32_t topic) {
    return TopicNumberToAddress(title, topic);
}

TextAddress ViewerContextToAddress(TitleRecord* title, std::string_view context) {
    return ContextToAddress(title, context);
}

TextAddress ViewerContentsAddress(TitleRecord* title) { return ContentsAddress(title); }

// Converts an address that is already known; the four calls below get a record from a hash, a
// topic number, a context string or the contents in one step. ViewerTopicFetch takes a record
// address, so a text address has to pass through here first.
RecordAddress ViewerAddressToRecord(TitleRecord* title, TextAddress address) {
    return AddressToRecord(title, address);
}

RecordAddress ViewerContextHashToRecord(TitleRecord* title, uint32_t hash) {
    return ContextHashToRecord(title, hash);
}

RecordAddress ViewerTopicNumberToRecord(TitleRecord* title, int32_t topic) {
    return TopicNumberToRecord(title, topic);
}

RecordAddress ViewerContextToRecord(TitleRecord* title, std::string_view context) {
    return ContextToRecord(title, context);
}

RecordAddress ViewerContentsRecord(TitleRecord* title) { return ContentsRecord(title); }

FcRecordPtr ViewerTopicFetch(TitleRecord* title, RecordAddress address, TopicInfo& info,
                             Status& error) {
    return TopicFetch(title, address, info, error);
}

FcRecordPtr ViewerRecordFetchAdjacent(const FcRecord& record, bool forward, TitleRecord* title,
                                      Status& error, RecordAddress first, RecordAddress end) {
    return RecordFetchAdjacent(record, forward, title, error, first, end);
}

int ViewerThreadCleanup() { return TitleThreadCleanup(0); }

// `value` counts only with `useValue`: false with 5 passes 0, exactly like ViewerThreadCleanup,
// while true with 5 passes 5.
int ViewerThreadCleanupEx(uintptr_t /*ignored*/, bool useValue, int value) {
    return TitleThreadCleanup(useValue ? value : 0);
}
