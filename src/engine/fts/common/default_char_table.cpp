// The built-in character table, for Windows Latin 1.
#include "engine/common/ascii.h"
#include "engine/fts/common/char_table_file.h"

namespace {

constexpr int kFirstHighCharacter = 0x80;

// The plain letter for each character from 0x80 on; a blank for those that are no letters.
constexpr std::string_view kHighLetters =
    "          s o   "
    "          s o  y"
    "                "
    "                "
    "aaaaaaaceeeeiiii"
    "dnooooo ouuuuyts"
    "aaaaaaaceeeeiiii"
    "onooooo ouuuuyty";

// The same characters in Macintosh Roman; a blank for those that it lacks.
constexpr uint8_t kHighMacCodes[] = {
    0x20, 0x20, 0xE2, 0xC4, 0xE3, 0xC9, 0xA0, 0xE0, 0xF6, 0xE4, 0x20, 0xDC, 0xCE, 0x20, 0x20, 0x20,
    0x20, 0xD4, 0xD5, 0xD2, 0xD3, 0xA5, 0xD0, 0xD1, 0xF7, 0xAA, 0x20, 0xDD, 0xCF, 0x20, 0x20, 0xD9,
    0xCA, 0xC1, 0xA2, 0xA3, 0xDB, 0xB4, 0x20, 0xA4, 0xAC, 0xA9, 0xBB, 0xC7, 0xC2, 0x20, 0xA8, 0xF8,
    0xA1, 0xB1, 0x20, 0x20, 0xAB, 0xB5, 0xA6, 0xE1, 0xFC, 0x20, 0xBC, 0xC8, 0x20, 0x20, 0x20, 0xC0,
    0xCB, 0xE7, 0xE5, 0xCC, 0x80, 0x81, 0xAE, 0x82, 0xE9, 0x83, 0xE6, 0xE8, 0xED, 0xEA, 0xEB, 0xEC,
    0x20, 0x84, 0xF1, 0xEE, 0xEF, 0xCD, 0x85, 0x20, 0xAF, 0xF4, 0xF2, 0xF3, 0x86, 0x20, 0x20, 0xA7,
    0x88, 0x87, 0x89, 0x8B, 0x8A, 0x8C, 0xBE, 0x8D, 0x8F, 0x8E, 0x90, 0x91, 0x93, 0x92, 0x94, 0x95,
    0x20, 0x96, 0x98, 0x97, 0x99, 0x9B, 0x9A, 0xD6, 0xBF, 0x9D, 0x9C, 0x9E, 0x9F, 0x20, 0x20, 0xD8,
};

// Digits sort after all punctuation, and letters after the digits.
constexpr int kPunctuationWeightStep = 4;
constexpr int kFirstDigitWeight = 1120;
constexpr int kDigitWeightStep = 10;
constexpr int kFirstLetterWeight = 1230;
constexpr int kLetterWeightStep = 20;

constexpr char kEscapeCharacter = 1;

// Of the typographic quotes, the bullet and the dashes.
constexpr int kFirstWithAttribute = 0x91;
constexpr uint8_t kAttributes[] = {4, 5, 6, 7, 1, 2, 3};

// The character in lower case and without accents, or a blank when it is no letter.
char PlainLetter(uint8_t code) {
    if (code >= kFirstHighCharacter) return kHighLetters[code - kFirstHighCharacter];
    const auto c = static_cast<char>(code);
    return IsAsciiLetter(c) ? static_cast<char>(AsciiUpper(c) - 'A' + 'a') : ' ';
}

bool IsAccentedCapital(uint8_t code) {
    const bool capital =
        (code >= 0xC0 && code <= 0xDE) || code == 0x8A || code == 0x8C || code == 0x9F;
    return capital && PlainLetter(code) != ' ';
}

CharClass ClassOfNonLetter(char c) {
    switch (c) {
        case '_': return CharClass::kLetter;
        case ',': return CharClass::kComma;
        case '.': return CharClass::kPeriod;
        case '\'': return CharClass::kApostrophe;
        case kEscapeCharacter: return CharClass::kEscape;
        case '*':
        case '?': return CharClass::kWildcard;
        default: return IsAsciiDigit(c) ? CharClass::kDigit : CharClass::kSeparator;
    }
}

CharEntry DescribeCharacter(uint8_t code) {
    const auto c = static_cast<char>(code);
    const char letter = PlainLetter(code);
    CharEntry entry{.normalised = code, .code = code};
    if (letter != ' ') {
        entry.charClass = letter == c ? CharClass::kLetter : CharClass::kFoldedLetter;
        entry.normalised = letter;
        entry.sortWeight = kFirstLetterWeight + (letter - 'a') * kLetterWeightStep;
    } else {
        entry.charClass = ClassOfNonLetter(c);
        entry.sortWeight = IsAsciiDigit(c) ? kFirstDigitWeight + (c - '0') * kDigitWeightStep
                                           : code * kPunctuationWeightStep;
    }
    entry.macCode = code < kFirstHighCharacter ? code : kHighMacCodes[code - kFirstHighCharacter];
    entry.macPlainCode = IsAccentedCapital(code) ? AsciiUpper(letter) : entry.macCode;
    return entry;
}

}  // namespace

std::unique_ptr<CharTable> FtsDefaultCharTable() {
    auto table = std::make_unique<CharTable>();
    for (int code = 0; code < CharTable::kCharacters; ++code)
        table->entries[code] = DescribeCharacter(static_cast<uint8_t>(code));
    for (size_t i = 0; i < std::size(kAttributes); ++i)
        table->entries[kFirstWithAttribute + i].attribute = kAttributes[i];
    table->ligatureMode = kLigaturesBuiltIn;
    table->ligatures = {
        {0xC6, 'a', 'e'}, {0xE6, 'a', 'e'}, {0xDF, 's', 's'}, {0x9C, 'o', 'e'}, {0x8C, 'o', 'e'}};
    return table;
}
