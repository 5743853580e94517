#include "phrasectl/data/cipher.h"

#include "engine/common/ascii.h"

namespace {

constexpr std::string_view kKey = ZEMOLE_CIPHER_KEY;
constexpr int kAlphabetSize = 26;

char KeyLetter(size_t position) { return kKey[position % kKey.size()]; }

int AlphabetPosition(char letter) { return AsciiUpper(letter) - 'A'; }

char Rotate(char character, int distance) {
    if (!IsAsciiLetter(character)) return character;
    const int position = AlphabetPosition(character);
    return static_cast<char>(character - position + (position + distance) % kAlphabetSize);
}

// Where the character at `position` of an enciphered text stands in the plain one.
size_t PlainPosition(size_t position, size_t length) {
    const size_t middle = length / 2;
    return position % 2 == 0 ? middle + position / 2 : middle - (position + 1) / 2;
}

}  // namespace

char PhraseCipherShift(char character, char keyLetter) {
    return Rotate(character, AlphabetPosition(keyLetter));
}

char PhraseCipherUnshift(char character, char keyLetter) {
    return Rotate(character, kAlphabetSize - AlphabetPosition(keyLetter));
}

std::string PhraseCipherPass(std::string_view text) {
    std::string result(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i)
        result[i] = PhraseCipherShift(text[PlainPosition(i, text.size())], KeyLetter(i));
    return result;
}

std::string PhraseCipherUnpass(std::string_view text) {
    std::string result(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i)
        result[PlainPosition(i, text.size())] = PhraseCipherUnshift(text[i], KeyLetter(i));
    return result;
}

std::string PhraseCipherEncode(std::string_view text) {
    return PhraseCipherPass(PhraseCipherPass(text));
}

std::string PhraseCipherDecode(std::string_view text) {
    return PhraseCipherUnpass(PhraseCipherUnpass(text));
}
