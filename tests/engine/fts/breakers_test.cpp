/*
 * Checks how breakers cut text into words or typed values and which sort keys they make, and how
 * words are reduced to stems. The fixture's Break sends pieces as one continuous text and ends
 * with a call that has no text, which lets the breaker deliver what it still holds. Collect writes
 * each result into a string, so offsets, written forms and keys are compared together. One context
 * serves all breaks of a test, so a break must also start properly after one that failed.
 */
#include <gtest/gtest.h>

#include "engine/common/fts_status.h"
#include "engine/fts/breakers/breaker.h"
#include "engine/fts/breakers/stemmer.h"
#include "engine/fts/common/char_table_file.h"

namespace {

using namespace std::string_literals;

class Breakers : public testing::Test {
protected:
    // Each word as "offset:written=key ", or the code that ended the break.
    std::string Break(Breaker breaker, const std::vector<std::string>& pieces) {
        // The callback gets this string through the request's user pointer, so the pointer is set
        // anew for each break.
        std::string words;
        request.user = &words;
        request.baseOffset = 0;
        for (const std::string& piece : pieces) {
            request.text = piece;
            if (const Status status = breaker(request)) return std::to_string(status);
            // Offsets count from the start of the whole text, so the base moves on by each piece.
            // In " inform" and "ation" the joined word is therefore reported at 1.
            request.baseOffset += piece.size();
        }
        // A missing text marks the end of input. Without this call a word that reaches the end of
        // the last piece would still be pending.
        request.text.reset();
        const Status status = breaker(request);
        return status == kOk ? words : std::to_string(status);
    }

    // The key of one value without its two type bytes, or the code that refuses it.
    std::string ValueKey(Breaker breaker, const std::string& text) {
        // The result looks like "0:text=", two type bytes, the key and a space. Skipping three
        // characters from the equals sign and dropping the last one leaves the key; an error code
        // has no equals sign and is returned whole.
        const std::string word = Break(breaker, {text});
        const size_t key = word.find('=');
        return key == word.npos ? word : word.substr(key + 3, word.size() - key - 4);
    }

    static Status Collect(std::string_view written, std::string_view key, int32_t offset,
                          void* user) {
        *static_cast<std::string*>(user) +=
            std::to_string(offset) + ':' + std::string(written) + '=' + std::string(key) + ' ';
        // Any nonzero status ends the break and becomes its result, which the "halt" case uses.
        return key == "halt" ? 77 : kOk;
    }

    // The request points at the table and the context, so both have to be declared before it.
    std::unique_ptr<CharTable> chars = FtsDefaultCharTable();
    BreakContext context;
    BreakRequest request{.context = &context, .callback = Collect, .charTable = chars.get()};
};

TEST_F(Breakers, FindWordsAndNumbersAcrossPieces) {
    // With this class a colon joins digits, so "1:30" is one word with the key "130". Before a
    // letter, or at the end, it separates: "2:x" gives two words. When a piece ends in a colon,
    // the decision has to wait for the next piece.
    chars->entries[':'].charClass = CharClass::kNumberSeparator;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"Don't go-on*"}, "0:Don't=dont 6:go=go 9:on=on "},
        {{"\xC6sop Stra\xDF"
          "e"},
         "0:\xC6sop=aesop 5:Stra\xDF"
         "e=strasse "},
        {{"abc123,123Abc's"}, "0:abc123=abc123 7:123Abc=123abc 14:s=s "},
        {{"1,000.50., "}, "0:1,000.50=1000.50 "},
        {{"1,000.50."}, "0:1,000.50.=1000.50. "},
        {{" inform", "ation"}, "1:information=information "},
        {{"c\x01+ x"}, "0:c\x01+=c\x01+ 4:x=x "},
        {{"1:30 2:x"}, "0:1:30=130 5:2=2 7:x=x "},
        {{"1:", "30 2:", "x 3:"}, "0:1:30=130 5:2=2 7:x=x 9:3=3 "},
        {{"go halt go"}, "77"}};
    for (const auto& [pieces, words] : cases) EXPECT_EQ(Break(FBreakWords, pieces), words);

    // With wildcards on, the asterisk and question mark stay in the word and its key; in the cases
    // above the asterisk of "on*" was dropped.
    request.wildcards = true;
    EXPECT_EQ(Break(FBreakWords, {"*a?b 1.* "}), "0:*a?b=*a?b 5:1.*=1.* ");
    request.charTable = nullptr;
    EXPECT_EQ(Break(FBreakWords, {"a"}), "2015");
}

TEST_F(Breakers, DropStopWordsBeforeStemmingAndLeaveNumbersUnstemmed) {
    StopList stopList;
    // The stop word is matched before stemming, so the list holds "being" itself and not its stem.
    // A word that starts with a digit keeps its ending.
    FtsAddStopWord(stopList, "being");
    request.stopList = &stopList;
    EXPECT_EQ(Break(BreakerByName("fbreakandstemwords"), {"Being Ponies 4ponies"}),
              "6:Ponies=poni 13:4ponies=4ponies ");
}

TEST_F(Breakers, TakeTheLongestWordsAndKeysAndRefuseLongerOnes) {
    // The written word has 254 bytes, but \xE6 becomes "ae" in the key, which therefore has 255.
    // Both are the longest accepted.
    const std::string longest = std::string(253, 'b') + "\xE6";
    EXPECT_EQ(Break(FBreakAndStemWords, {longest}),
              "0:" + longest + '=' + std::string(253, 'b') + "ae ");
    // The first word is too long as written with 255 bytes. The second has just 128, but its key
    // would need 256.
    EXPECT_EQ(Break(FBreakWords, {std::string(255, 'b')}), "2006");
    EXPECT_EQ(Break(FBreakWords, {std::string(128, '\xE6')}), "2006");
    // The key is a sign digit, three exponent digits and 249 digits, 253 bytes in all, and the two
    // type bytes bring it to 255. The exponent 748 is 500 + 248.
    EXPECT_EQ(ValueKey(FBreakNumber, std::string(249, '7')), "2748" + std::string(249, '7'));
    for (const Breaker breaker : {FBreakNumber, FBreakEpoch})
        EXPECT_EQ(ValueKey(breaker, std::string(250, '7')), "2006");
    // Trailing spaces count towards the length of a value, even though they add nothing to its
    // key.
    EXPECT_EQ(Break(FBreakDate, {"1999", std::string(250, ' ')}), "2006");
    // The refused breaks above must leave nothing behind in the context they share with this one.
    EXPECT_EQ(Break(FBreakWords, {"next"}), "0:next=next ");
}

TEST_F(Breakers, GiveValuesTheirTypeAndPosition) {
    // The first number runs across the two pieces, and its offset is that of its first digit. The
    // second type byte tells the kinds apart: 1 for dates, 2 for epochs, 3 for times and 4 for
    // numbers.
    EXPECT_EQ(Break(FBreakNumber, {" 1", "2\t-5"}),
              "1:12=\x01\x04"
              "250112 4:-5=\x01\x04"
              "14994 ");
    EXPECT_EQ(Break(FBreakEpoch, {"5"}),
              "0:5=\x01\x02"
              "25005 ");
    EXPECT_EQ(Break(FBreakTime, {"1:30"}),
              "0:1:30=\x01\x03"
              "250654 ");
    EXPECT_EQ(Break(FBreakDate, {"1"}),
              "0:1=\x01\x01"
              "2503731 ");
}

TEST_F(Breakers, MakeTheStoredKeysOfValues) {
    // Keys sort as text. A number that is not negative starts with 2, then its exponent plus 500,
    // then its digits without trailing zeros: 1,200.50 is 1.2005e3, hence 2, 503, 12005. Negative
    // ones start with 1 and have each later digit subtracted from 9, so -5 turns 500 and 5 into
    // 499 and 4. Dates count days and times count hundredths of a second, with an exponent one
    // higher: 1:2:3:4 is 372304, hence 2, 506, 372304. A year alone means its last day, and day 0
    // means the last day of the month.
    const std::tuple<Breaker, std::string, std::string> cases[] = {
        {FBreakNumber, "+001,200.50", "250312005"},
        {FBreakNumber, "0.05", "24985"},
        {FBreakNumber, "-19", "14988"},
        {FBreakNumber, "2.5e-3", "249725"},
        {FBreakNumber, "1E 2", "25021"},
        {FBreakNumber, "-0.0", "20000"},
        {FBreakNumber, ".", "20000"},
        {FBreakNumber, "1e499", "29991"},
        {FBreakNumber, "1e500", "2209"},
        {FBreakNumber, "1e-99999999999999999999", "2209"},
        {FBreakNumber, "1e", "2208"},
        {FBreakNumber, "12x", "2208"},
        {FBreakNumber, "1 2*", "2215"},
        {FBreakEpoch, "65,000b", "149534999"},
        {FBreakEpoch, "-5", "2208"},
        // 4 * 146,097 + 3 * 36,524 days for the centuries, 36,160 for years 0 to 98, and 365.
        {FBreakDate, "12/31/1999", "2506730485"},
        {FBreakDate, "1999", "2506730485"},
        {FBreakDate, "2/0/2000", "2506730545"},
        {FBreakDate, "2:29:2000", "2506730545"},
        {FBreakDate, "1B", "1496268"},
        {FBreakDate, "11734883", "20000\0"s},
        {FBreakDate, "11734884", "2209"},
        {FBreakDate, "2/29/1900", "2209"},
        {FBreakDate, "13/1/1999", "2209"},
        {FBreakDate, "0", "2209"},
        {FBreakDate, "12/25", "2208"},
        {FBreakDate, "1/2/", "2208"},
        {FBreakTime, "1:2:3:4", "2506372304"},
        {FBreakTime, "0:00", "20000\0"s},
        {FBreakTime, "99999:00", "2209"},
        {FBreakTime, "12", "2208"},
        {FBreakTime, "1:2:3:4:5", "2208"}};
    for (const auto& [breaker, text, key] : cases) EXPECT_EQ(ValueKey(breaker, text), key) << text;
}

TEST(Stemmer, ReducesInflectionsToOneKey) {
    // The pairs pin exceptions as well as rules. A doubled consonant is undone in "hopping" but
    // kept in "falling" and "fizzed", "filing" regains its e, and "sing" stays whole because no
    // vowel precedes the ending. Words with digits are left alone, and an asterisk in place of the
    // stem protects the ending.
    const std::pair<const char*, const char*> cases[] = {{"caresses", "caress"},
                                                         {"ponies", "poni"},
                                                         {"caress", "caress"},
                                                         {"cats", "cat"},
                                                         {"agreed", "agre"},
                                                         {"feed", "fe"},
                                                         {"sing", "sing"},
                                                         {"conflated", "conflat"},
                                                         {"troubled", "troubl"},
                                                         {"hopping", "hop"},
                                                         {"falling", "fall"},
                                                         {"fizzed", "fizz"},
                                                         {"filing", "file"},
                                                         {"snowing", "snow"},
                                                         {"happy", "happi"},
                                                         {"crying", "cry"},
                                                         {"relational", "relat"},
                                                         {"sensibility", "sensibl"},
                                                         {"hopefulness", "hope"},
                                                         {"electrical", "electr"},
                                                         {"adoption", "adopt"},
                                                         {"opinion", "opinion"},
                                                         {"replacement", "replac"},
                                                         {"agreement", "agreem"},
                                                         {"cease", "ceas"},
                                                         {"rate", "rate"},
                                                         {"controlling", "control"},
                                                         {"roll", "roll"},
                                                         {"has", "has"},
                                                         {"c3pos", "c3pos"},
                                                         {"n?rses", "n?rse"},
                                                         {"*ing", "*ing"}};
    for (const auto& [word, stem] : cases) EXPECT_EQ(StemWord(word), stem) << word;
}

}  // namespace
