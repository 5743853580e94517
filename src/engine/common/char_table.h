// What a title knows about each 8-bit character: its part in words, its sort weight and its
// ligature expansion. Loaded by engine/fts/common/char_table_file.h; read by B-trees and breakers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// How the word breakers treat a character. The values are stored in title files.
enum class CharClass : uint8_t {
    kSeparator = 0,
    kLetter = 1,        // joins a word unchanged
    kFoldedLetter = 2,  // joins a word as its normalised form or its ligature's two letters
    kDigit = 3,
    kComma = 4,            // inside numbers: written, but not part of the key
    kPeriod = 5,           // inside numbers: part of the key
    kApostrophe = 6,       // inside words: written, but not part of the key
    kEscape = 7,           // the next separator joins the word
    kNumberSeparator = 8,  // continues a number only when a digit follows
    kWildcard = 9,         // a letter in queries, a separator elsewhere
};

// One character, in the order of the stored 10-byte entry.
struct CharEntry {
    CharClass charClass = CharClass::kSeparator;
    uint8_t attribute = 0;     // carried along, never interpreted
    uint16_t sortWeight = 0;   // equal for a letter in every case and accent
    uint8_t normalised = 0;    // lower case, without accents
    uint8_t code = 0;          // the character that is copied to the clipboard for this one
    uint8_t macCode = 0;       // the same character in Macintosh Roman, a space when it has none
    uint8_t macPlainCode = 0;  // as macCode, with accented capitals reduced to plain ones
};

// A character that stands for two letters.
struct Ligature {
    uint8_t character = 0;
    uint8_t first = 0;
    uint8_t second = 0;
};

// Stored ligature modes; any other value means that the file brings its own list.
inline constexpr int16_t kLigaturesBuiltIn = 1;
inline constexpr int16_t kLigaturesNone = 2;

struct CharTable {
    static constexpr int kCharacters = 256;

    // The ligature for `character`, or null when it is an ordinary character.
    const Ligature* FindLigature(uint8_t character) const {
        for (const Ligature& ligature : ligatures) {
            if (ligature.character == character) return &ligature;
        }
        return nullptr;
    }

    // Indexed by any byte: characters that a short stored table leaves out are separators.
    std::array<CharEntry, kCharacters> entries{};
    uint16_t entryCount = kCharacters;  // as stored
    std::vector<Ligature> ligatures;    // the list in force, whatever the mode
    int16_t ligatureMode = kLigaturesNone;
};
