/*
 * Checks which texts count as Boolean queries and how a query is shortened step by step.
 */
#include "phrasectl/occupation/key_words.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyWords, AreBooleanOnlyWithAnOperatorBetweenBlanks) {
    for (const char* text : {"a and b", "a OR b", "a Not b", "a near b", "1 thru 5"})
        EXPECT_TRUE(IsBooleanQuery(text)) << text;
    for (const char* text : {"and teacher", "teacher or", "band leader", "a,and,b", ""})
        EXPECT_FALSE(IsBooleanQuery(text)) << text;
}

TEST(KeyWords, AreRelaxedDownToOneLetter) {
    // Fed back in, each result leads to the next: "abcdef", "abc*", "a*" and then the empty text,
    // which ends the chain.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdef", "abc*"}, {"abc*", "a*"}, {"abc", "a*"}, {"ab", "a*"}, {"a*", ""}, {"a", ""}};
    for (const auto& [query, relaxed] : cases) EXPECT_EQ(RelaxQuery(query), relaxed) << query;
}

}  // namespace
