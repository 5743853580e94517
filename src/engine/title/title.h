// Opening and closing titles, and what an open title can be asked. Every call accepts any handle:
// a null, closed or foreign one gives the call's failure result.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/common/char_table.h"
#include "engine/common/error_record.h"
#include "engine/common/status.h"

struct FileSys;
struct FontTable;

// An open title. It must only be used by the thread that opened it.
struct TitleRecord;

// Looks for `name`, then for `name` with ".T14" added. Opening a file that the calling thread
// already has open gives the same title with one more reference. Null on failure.
TitleRecord* TitleOpen(std::string_view name, AbortCallback callback, uintptr_t callbackData,
                       bool readOnly);

// Drops one reference; the last one frees the title and all that it has handed out.
void TitleClose(TitleRecord* title);

bool TitleIsValid(const TitleRecord* title);

// Owns one reference to a title.
struct TitleCloser {
    void operator()(TitleRecord* title) const { TitleClose(title); }
};
using TitlePtr = std::unique_ptr<TitleRecord, TitleCloser>;

// 0 when the title does not say; -1 for a bad handle.
int32_t TitleTopicCount(TitleRecord* title);

// The full path of the title file; empty for a bad handle.
std::string TitlePath(TitleRecord* title);

// When the title file was last written, as a Windows FILETIME.
bool TitleGetFileTime(TitleRecord* title, uint64_t& time);

FileSys* TitleFileSys(TitleRecord* title);

// Loaded on first use; null when the title has none.
FontTable* TitleFontTable(TitleRecord* title);

// The character map of each face; empty until the font table has been loaded.
std::span<const CharTable* const> TitleGetCharMaps(TitleRecord* title);

// Face `number`, from 0. Fails with 2015 (bad title) or 2001 (no such face, or no font table).
Status TitleGetFontName(TitleRecord* title, int number, std::string& name);

// The number of the face called `name`, whatever its case. The face count with 2001 when there is
// none; -1 with 2015 for a bad title or an empty name.
int TitleFindFontName(TitleRecord* title, std::string_view name, Status& code);

// With `keep` 0, frees the file store's error records of all threads. Returns 0.
int TitleThreadCleanup(int keep);
