/*
 * Checks how query text becomes a tree by writing each tree back as a bracketed string and
 * comparing it with the expected one. Parse runs FtsParseQuery on the fixture's request and
 * returns either that string or the error code with its position, so one table of pairs can hold
 * successes and failures alike. Tests change flags, operators or breakers on the fixture between
 * calls, and a change stays in force until that test ends.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/test_index.h"

namespace {

// Operators in brackets; terms as "key", "lower..upper" or "key@field"; "-" for what matches
// nothing.
std::string Describe(const QueryNode& node) {
    // An operator without a sign here makes at() throw, so a new OpCode needs its entry before a
    // tree with it can be shown.
    static const std::map<OpCode, std::string> kSigns = {{OpCode::kAnd, " & "},
                                                         {OpCode::kOr, " | "},
                                                         {OpCode::kNot, " ! "},
                                                         {OpCode::kPhrase, " + "},
                                                         {OpCode::kNear, " ~ "}};
    if (node.IsEmpty()) return "-";
    if (node.IsOperator())
        return '(' + Describe(*node.first) + kSigns.at(node.op) + Describe(*node.second) + ')';
    const QueryTerm& term = node.term;
    return term.key + (term.match == MatchKind::kRange ? ".." + term.upperBound : "") +
           (term.field != kAnyField ? '@' + std::to_string(term.field) : "");
}

class QueryParser : public testing::Test {
protected:
    // The tree, or "code at position".
    std::string Parse(std::string_view text) {
        request.text = text;
        ErrorRecord error;
        const auto tree = FtsParseQuery(request, &error);
        return tree ? Describe(*tree->root)
                    : std::to_string(error.code) + " at " + std::to_string(error.detail);
    }

    void ExpectParses(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [text, expected] : cases) EXPECT_EQ(Parse(text), expected) << text;
    }

    BreakerTable breakers = AllBreakers();
    QueryRequest request{.breakers = &breakers};
};

TEST_F(QueryParser, GroupsFromTheLeftUnlessBracketsOrQuotesSayOtherwise) {
    // All operators rank alike: "a or b Near c NOT d" closes a bracket after each operand. Bounds
    // typed in reverse are swapped, so "m THRU c" becomes c..m. The literals with \x02 and \x04
    // are split because a hex escape would swallow the digits or letters a to f that follow it.
    ExpectParses({{"Cats, dogs", "(cats & dogs)"},
                  {"cats AND dogs", "(cats & dogs)"},
                  {"a or b Near c NOT d", "(((a | b) ~ c) ! d)"},
                  {"a NOT(b OR c)d", "((a ! (b | c)) & d)"},
                  {"\"home and (health)\" aide", "(((home + and) + health) & aide)"},
                  {"android and-or", "((android & and) & or)"},
                  {"a\x02"
                   "b",
                   "(a | b)"},
                  {"in 1990.", "(in & 1990)"},
                  {"nurs* ? \"a *\"", "((nurs* & ?) & (a + *))"},
                  {"a VFLD 3 b vfld\t0 c", "((a & b@3) & c)"},
                  {"ponies DTYPE 5 ponies", "(ponies & poni)"},
                  {"VFLD 2 m THRU c", "c..m@2"},
                  {"DTYPE 1 20 THRU 3",
                   "\x01\x04"
                   "25003..\x01\x04"
                   "25012"}});
}

TEST_F(QueryParser, SimplifiesOnlyWhatCannotChangeTheTopics) {
    // A repeated word is dropped from an AND, but "job NEAR job" keeps both, since it needs two
    // occurrences. Nothing-matches folds upward: in "(a NOT a) OR b NOT (c NOT c)" the first
    // bracket vanishes from the OR, the last from the NOT, and b is left.
    ExpectParses({{"job b job a job", "((job & b) & a)"},
                  {"job AND job", "job"},
                  {"job NOT job", "-"},
                  {"job NEAR job", "(job ~ job)"},
                  {"\"bora bora\"", "(bora + bora)"},
                  {"(a b) a c", "((a & b) & c)"},
                  {"a OR (b c)", "((b & c) | a)"},
                  {"x AND (x NOT y)", "(x ! y)"},
                  {"x AND (y NOT x)", "((y ! x) & x)"},
                  {"x OR (y OR x)", "(y | x)"},
                  {"x OR (x AND y)", "((x & y) | x)"},
                  {"x AND (x OR y)", "((x | y) & x)"},
                  {"(a NOT a) OR b NOT (c NOT c)", "b"},
                  {"(a NOT a) NOT b", "-"},
                  {"b NEAR (a NOT a)", "-"},
                  {"VFLD 1 a VFLD 2 a", "(a@1 & a@2)"},
                  {"VFLD 1 a NOT VFLD 2 a", "(a@1 ! a@2)"},
                  {"(a THRU c) NOT a", "(a..c ! a)"},
                  {"(a THRU c) AND (a THRU b)", "(a..c & a..b)"}});
}

TEST_F(QueryParser, ReportsWhatIsWrongAndWhere) {
    // The position is that of the offending part: in "a OR NOT b" the NOT at 5 stands where an
    // operand is due. An unclosed quote or bracket is reported at the last character, so "(a OR
    // b", seven characters long, gives 6.
    ExpectParses({{"", "2200 at 0"},
                  {" ,", "2200 at 1"},
                  {"AND a", "2201 at 0"},
                  {"a OR NOT b", "2201 at 5"},
                  {"a OR", "2201 at 3"},
                  {"a ()", "2201 at 3"},
                  {"a \"\"", "2201 at 3"},
                  {"\"a b", "2203 at 3"},
                  {"a)", "2204 at 1"},
                  {"(a OR b", "2205 at 6"},
                  {std::string(15, '(') + 'a' + std::string(15, ')'), "a"},
                  {std::string(15, '(') + "a b", "2206 at 17"},
                  {"DTYPE 1 5 x", "2208 at 0"},
                  {"a VFLD nurse", "2209 at 2"},
                  {"VFLD 99999999999 a", "2209 at 0"},
                  {"a DTYPE 6 b", "2209 at 2"},
                  {"DTYPE 16 b", "2209 at 0"},
                  {"1 THRU DTYPE 1 2", "2210 at 15"},
                  {"a THRU b*", "2212 at 7"},
                  {"a OR b THRU c", "2212 at 2"},
                  {"a ?*", "2213 at 2"},
                  {"DTYPE 1 5*", "2215 at 0"},
                  {"a " + std::string(255, 'b'), "2006 at 0"}});

    // The limit counts words as typed, before repeats are merged: 512 times "a" folds into one
    // term, yet a 513th word fails at its offset, 512 * 2 = 1024.
    std::string words;
    for (int i = 0; i < 512; ++i) words += "a ";
    EXPECT_EQ(Parse(words), "a");
    EXPECT_EQ(Parse(words + 'b'), "2012 at 1024");

    request.flags = 2;
    EXPECT_EQ(Parse("a"), "2015 at 0");
    // The flags still hold the value refused above, so the new code shows that the missing breaker
    // is reported before them.
    breakers.slots[0] = {};
    EXPECT_EQ(Parse("a"), "2211 at 0");
}

TEST_F(QueryParser, FollowsTheFlags) {
    request.flags = kQueryAnyWord;
    EXPECT_EQ(Parse("\"a b\" c"), "((a + b) | c)");
    // This replaces kQueryAnyWord, yet neighbouring words are still joined by OR. Quotes and
    // brackets lose their meaning, while VFLD keeps its own and covers every word after it.
    request.flags = kQueryNoOperators;
    ExpectParses({{"VFLD 2 cats AND dogs", "((cats@2 | and@2) | dogs@2)"},
                  {"(a) \"b", "(a | b)"},
                  {"\"a b\"", "(a | b)"}});
}

TEST_F(QueryParser, UsesTheTitlesOwnTables) {
    // This table replaces the default one, so "or" in the query below is a plain word. Its entries
    // match in either case.
    const OpTable french{{{"ou", OpCode::kOr}, {"PUIS", OpCode::kPhrase}}};
    request.opTable = &french;
    BreakerSlot& slot = breakers.slots[0];
    slot.stopList = FtsNewStopList();
    FtsAddStopWord(*slot.stopList, "le");
    // Even as a separator, the star in "chien*" must still be read as a wildcard.
    slot.charTable->entries['*'].charClass = CharClass::kSeparator;
    ExpectParses({{"le chat OU chien* or", "((chat | chien*) & or)"},
                  {"a-ou-b puis c", "((a | b) + c)"},
                  {"le", "2200 at 1"}});
}

TEST_F(QueryParser, GivesRepeatedWordsMoreWeight) {
    request.text = "a b a a";
    const auto tree = FtsParseQuery(request, nullptr);
    // The repeats of "a" are merged into one term that counts all three: 65533 against 43689 for
    // the single "b".
    EXPECT_EQ(tree->root->first->term.weight, 32767 + 3 * 10922);
    EXPECT_EQ(tree->root->second->term.weight, 32767 + 10922);
}

}  // namespace
