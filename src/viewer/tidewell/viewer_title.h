// The viewer interface's way to titles and their topics. Each call forwards to the engine's call of
// the same name without "Viewer", which documents it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/title/title.h"
#include "engine/title/title_address.h"
#include "engine/title/title_info.h"
#include "engine/title/topic.h"

// Titles are always opened read-only. Put the result into a TitlePtr, or close it yourself.
TitleRecord* ViewerTitleOpen(std::string_view path, AbortCallback callback, uintptr_t callbackData);
TitleRecord* ViewerTitleOpenPlain(std::string_view path);
void ViewerTitleClose(TitleRecord* title);
bool ViewerTitleIsValid(const TitleRecord* title);

intptr_t ViewerTitleGetInfo(TitleRecord* title, int32_t code, int32_t argument,
                            std::span<char> buffer = {});
bool ViewerTitleGetFileTime(TitleRecord* title, FILETIME& time);
HMODULE ViewerTitleLoadModule(TitleRecord* title, std::string_view name, Status& error);

TextAddress ViewerContextHashToAddress(TitleRecord* title, uint32_t hash);
TextAddress ViewerTopicNumberToAddress(TitleRecord* title, int32_t topic);
TextAddress ViewerContextToAddress(TitleRecord* title, std::string_view context);
TextAddress ViewerContentsAddress(TitleRecord* title);

RecordAddress ViewerAddressToRecord(TitleRecord* title, TextAddress address);
RecordAddress ViewerContextHashToRecord(TitleRecord* title, uint32_t hash);
RecordAddress ViewerTopicNumberToRecord(TitleRecord* title, int32_t topic);
RecordAddress ViewerContextToRecord(TitleRecord* title, std::string_view context);
RecordAddress ViewerContentsRecord(TitleRecord* title);

FcRecordPtr ViewerTopicFetch(TitleRecord* title, RecordAddress address, TopicInfo& info,
                             Status& error);
FcRecordPtr ViewerRecordFetchAdjacent(const FcRecord& record, bool forward, TitleRecord* title,
                                      Status& error, RecordAddress first, RecordAddress end);

// Frees the file store's error records of all threads. The second form keeps them when `useValue`
// is set and `value` is not 0.
int ViewerThreadCleanup();
int ViewerThreadCleanupEx(uintptr_t ignored, bool useValue, int value);
