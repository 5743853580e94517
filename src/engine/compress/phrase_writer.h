// The writing side of phrase compression: storing a table, and putting its tokens into a text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/compress/phrase_table.h"
#include "engine/twfs/moniker.h"

// A shorter phrase would save nothing, and is never matched.
inline constexpr size_t kMinPhraseLength = 3;

// What ends a word. The NUL is among them because it stands for a command in topic text.
inline constexpr std::string_view kPhraseSeparators{" \n\r\0", 4};

// Stores the phrases of a text file, one on each line and every line ended by CR LF, as the store's
// table. A base token of 0 means the default. kFsBadFormat for any other or an oversized file.
Status PhraseTableBuild(const FileMoniker& phraseFile, FileSys& store, uint16_t baseToken);

// kFsBadFormat for a table that the format cannot hold.
Status PhraseTableWrite(const PhraseTable& table, FileSys& store);

// The calls below need the table's phrases sorted as PhraseCompareN orders them.

// Replaces the phrases that begin words by their tokens, and returns the new length. A text whose
// own bytes would then read back as tokens stays as it is, as does any text without a table.
size_t PhraseTableCompress(std::string& text, const PhraseTable* table);

// The number of the longest phrase that `text` begins with.
std::optional<size_t> PhraseTableFindLongest(const PhraseTable& table, std::string_view text);

// Those of `phrases` that begin with the first `n` bytes of `text`.
std::span<const std::string> PhraseTableSearchPrefix(std::span<const std::string> phrases,
                                                     std::string_view text, size_t n);

// -1, 0 or 1 for the first `n` bytes of each, compared as signed values.
int PhraseCompareN(std::string_view a, std::string_view b, size_t n);
