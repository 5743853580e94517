// Getting a character table: the built-in one for Windows Latin 1, or one stored in a title.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/common/char_table.h"

struct ErrorRecord;
struct FileSys;

inline constexpr std::string_view kCharTableFileName = "|TWCHARTAB";
inline constexpr uint16_t kCharTableMagic = 0x5555;
// From this version on, entries have ten bytes; before it, three.
inline constexpr uint16_t kCharTableWideVersion = 9;

// Reads the internal file `name` (empty: the usual one) of `store`. Without a store, `name` is a
// title's path, optionally followed by "!" and the internal file. Null on failure.
std::unique_ptr<CharTable> FtsLoadCharTable(FileSys* store, std::string_view name,
                                            ErrorRecord* error);

// A copy of the built-in table that the caller may change.
std::unique_ptr<CharTable> FtsDefaultCharTable();

inline void FtsFreeCharTable(std::unique_ptr<CharTable>) {}
