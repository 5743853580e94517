// The letter cipher of the phrase texts. It keeps them from casual reading, no more. A text keeps
// its length; ASCII letters change and keep their case, all other characters only move.
// The key is the build setting ZEMOLE_CIPHER_KEY.
#pragma once

#include <string>
#include <string_view>

std::string PhraseCipherEncode(std::string_view text);
std::string PhraseCipherDecode(std::string_view text);

// One of the two passes: from the middle outwards, each letter shifted by the next of the key.
std::string PhraseCipherPass(std::string_view text);
std::string PhraseCipherUnpass(std::string_view text);

// Moves a letter along the alphabet by the position of `keyLetter`, wrapping around.
char PhraseCipherShift(char character, char keyLetter);
char PhraseCipherUnshift(char character, char keyLetter);
