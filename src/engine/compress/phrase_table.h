// A title's phrase table: frequent phrases, which topic text refers to by 2-byte tokens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bytes/bytes.h"
#include "engine/common/status.h"

struct FileSys;

inline constexpr char kPhraseFileName[] = "|Phrases";
inline constexpr uint16_t kPhraseFileVersion = 0x0800;
inline constexpr size_t kPhraseHeaderSize = 40;
inline constexpr size_t kMaxPhrases = 1792;
inline constexpr uint16_t kDefaultBaseToken = 256;

// Phrase i has two tokens, stored high byte first: baseToken + 2i for the phrase alone, and the one
// after it for the phrase and a blank.
struct PhraseTable {
    bool IsToken(uint16_t value) const {
        return value >= baseToken && static_cast<size_t>(value - baseToken) < 2 * phrases.size();
    }

    uint16_t baseToken = kDefaultBaseToken;
    std::vector<std::string> phrases;
};

// A title need not have a table: when the file is missing or has another version, `table` is null
// and the result is kOk all the same. A file that cannot be read gives the store's code.
Status PhraseTableOpen(FileSys& store, std::unique_ptr<PhraseTable>& table);

// Reads the offsets and the compressed text that follow the file's header.
Status PhraseTableReadText(ByteReader in, size_t count, size_t textLength, PhraseTable& table);

// Appends `stored` to `out` with its tokens expanded; without a table, as it is. False as soon as
// that has added more than `limit` bytes.
bool PhraseTableExpand(ByteSpan stored, size_t limit, Bytes& out, const PhraseTable* table);

// `token` must be one of the table's.
void PhraseTableExpandToken(uint16_t token, Bytes& out, const PhraseTable& table);
