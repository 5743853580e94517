#include "phrasectl/occupation/title_score.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitWords, AppendsWhatStandsBetweenBlanksAndCommas) {
    std::vector<std::string> words{"kept"};
    EXPECT_EQ(SplitWords(" , ,", words), 0);
    EXPECT_EQ(SplitWords(",cook  chef,x-ray ", words), 3);
    EXPECT_EQ(words, (std::vector<std::string>{"kept", "cook", "chef", "x-ray"}));
}

TEST(ScoreTitleWord, WeighsTheLengthThePlaceAndTheNumberOfMatches) {
    const std::tuple<const char*, const char*, double> cases[] = {
        {"Head COOK.", "cook.", 0.5 * 1.5},
        {"Cooks mate", "cook", 0.4 * 1.2},
        {"Pastrycook", "cook", 0.4 * 0.6},
        {"Precooking", "cook", 0.4 * 0.4},
        {"Carpet and Cargo Man", "car", 0.36},
        {"Teach Bass", "teacher", 0.5 * 1.5},         // Five letters of seven.
        {"Tea Taster", "teacher", 0},                 // Three are too few.
        {"Cook Cooker", "cookery", 12 / 11.0 * 1.5},  // Two matches, the longer one counting.
        {"Cooks Cook", "cook", 0.8 * 1.2},            // The first of two equal ones counts.
        {"Ox Driver", "ox", 0},
        {"", "cook", 0},
    };
    for (const auto& [title, word, score] : cases)
        EXPECT_NEAR(ScoreTitleWord(title, word), score, 1e-12) << title;
}

TEST(ScoreTitleQuery, SquaresTheSumOfTheWordsThatTell) {
    // Each word is 4 of 14 characters, and whole.
    EXPECT_NEAR(ScoreTitleQuery("Cook with Mate", " cook  WITH a mate"), 36 / 49.0, 1e-12);
    const std::string faint = std::string(60, 'x') + "cat" + std::string(52, 'x') + " cook";
    EXPECT_NEAR(ScoreTitleQuery(faint + "xxxxx", "cat cook"), (0.0096 + 0.0384) * 0.0384, 1e-12);
}

TEST(HitWeight, RoundsUpInDoublePrecision) {
    EXPECT_EQ(HitWeight(2, 3, 0), 2);
    EXPECT_EQ(HitWeight(2, 3, 0.3), 6);
    EXPECT_EQ(HitWeight(1, 5, 0.1), 2);  // With more bits, 0.1 * 10 is a little above 1.
}

}  // namespace
