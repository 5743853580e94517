/*
 * Checks the phrase cipher from its single letter shift up to full encoding and decoding. Digits
 * pass through the shift unchanged, so they show the reordering alone, while a text of "a" shows
 * the key alone. Expected values that depend on the key are built from Key(), so the tests hold
 * for any key of the build.
 */
#include "phrasectl/data/cipher.h"

#include <gtest/gtest.h>

namespace {

// The key is a build setting. One pass over nothing but "a" spells it out.
std::string Key() { return PhraseCipherPass(std::string(27, 'a')); }

// The key letter "a" counts as 0: "Y" moved by "d" goes three on, past "Z", to "B". The key's own
// case has no effect.
TEST(Cipher, ShiftsOnlyLettersAndKeepsTheirCase) {
    const struct {
        char plain, key, shifted;
    } cases[] = {{'a', 'c', 'c'}, {'Y', 'd', 'B'}, {'z', 'B', 'a'},
                 {'Q', 'a', 'Q'}, {'7', 'k', '7'}, {'\xE9', 'k', '\xE9'}};
    for (const auto& [plain, key, shifted] : cases) {
        EXPECT_EQ(PhraseCipherShift(plain, key), shifted);
        EXPECT_EQ(PhraseCipherUnshift(shifted, key), plain);
    }
}

TEST(Cipher, ReordersFromTheMiddleOutwardsTwice) {
    EXPECT_EQ(PhraseCipherPass("01234"), "21304");
    EXPECT_EQ(PhraseCipherPass("012345"), "324150");
    EXPECT_EQ(PhraseCipherEncode("012345"), "145203");
}

TEST(Cipher, TakesKeyLettersByOutputPositionAndStartsOverAfter27) {
    const std::string key = Key();
    EXPECT_EQ(PhraseCipherPass(std::string(30, 'a')), key + key.substr(0, 3));
    // The middle of "a1" is the "1", which comes out first and uses up key[0] although it isn't
    // shifted, so the "a" gets key[1].
    EXPECT_EQ(PhraseCipherPass("a1"), std::string("1") + key[1]);
    EXPECT_EQ(PhraseCipherEncode("a"), std::string(1, PhraseCipherShift(key[0], key[0])));
}

TEST(Cipher, DecodingRestoresTextsOfEveryLength) {
    const std::string text =
        "Zo\xEB ran 3 shops;\nshe WON a prize (1998) for the quickest service.";
    for (size_t length = 0; length <= text.size(); ++length)
        EXPECT_EQ(PhraseCipherDecode(PhraseCipherEncode(text.substr(0, length))),
                  text.substr(0, length));
}

}  // namespace
