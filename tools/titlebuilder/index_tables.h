// Writes the small internal files that go with a full-text index. Each call gives a file's content.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bytes/bytes.h"
#include "engine/common/char_table.h"
#include "engine/fts/common/char_table_file.h"
#include "engine/fts/common/op_table.h"

// "|CATALOG", with the text address of each topic.
Bytes BuildCatalog(std::span<const int32_t> addresses, int32_t firstTopic = 0);

// "|TWSTOP". The words are keys before stemming. Throws when they do not fit.
Bytes BuildStopList(const std::vector<std::string>& words);

// "|TWCHARTAB", or the character map of a face.
Bytes BuildCharTable(const CharTable& table, uint16_t version = kCharTableWideVersion);

// "|TWOPTAB".
Bytes BuildOpTable(const OpTable& table);
