/*
 * Searches small title files written into a temporary folder and checks what comes back: the
 * number of results, their order, and the heading, data and number of each. Most tests write
 * occupations through the fixture, which opens the new title at once; the last one builds its
 * topics by hand to get damaged or incomplete ones. A search replaces the results that the getters
 * read, so the tests query first and then ask by index.
 */
#include "phrasectl/occupation/free_search.h"

#include <gtest/gtest.h>

#include "support/occupation_title.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"
#include "titlebuilder/title_builder.h"

namespace {

using Numbers = std::vector<int32_t>;

class FreeSearch : public testing::Test {
protected:
    void OpenTitleOf(const std::vector<Occupation>& occupations) {
        WriteOccupationTitle(path_ + ".T14", occupations);
        ASSERT_TRUE(search_.Open(path_));
    }

    // The count that the search returns becomes the size of the list, for which the parentheses
    // matter: braces would make it a single element. Each slot is then overwritten with the number
    // of that result.
    Numbers PerWord(const std::string& query) {
        Numbers numbers(search_.Search(query, false, true));
        for (int i = 0; i < std::ssize(numbers); ++i) numbers[i] = search_.GetNum(i);
        return numbers;
    }

    TempDir folder_;
    // Built from folder_, so it must stay declared after it. It has no extension: the title is
    // written as path_ plus ".T14", while Open takes the bare path.
    std::string path_ = folder_.File("Jobs");
    CTWFreeSearch search_;
};

TEST_F(FreeSearch, RanksOccupationsByFindsAndHeadingsAndListsEachOnce) {
    // Occupation 4 is headed by a query word and gets 10. Then come those with 2: 6 for its faint
    // heading, 5 for its two topics, 3 for holding both words. 2 and 1 have one find each, and 7
    // has none. Equal weights come out here with the higher number first.
    OpenTitleOf({{1, "waiter", "Serves soup."},
                 {2, "Waiter", "Serves soup."},
                 {3, "Steward", "Serves soup and helps the cook."},
                 {4, "Cook", "Plans menus."},
                 {5, "Canner", "Cans soup."},
                 {5, "Canner", "Labels soup."},
                 {6, "Assistant to a Soup Taster in a Large Factory", "Helps."},
                 {7, "Miner", "Digs."}});
    // Weights: 10 for the perfect heading, 2 for two finds or a faint heading, else 1.
    EXPECT_EQ(PerWord("soup cook"), (Numbers{4, 6, 5, 3, 2, 1}));
}

// The second search leaves one result, Cook. Everything after it finds nothing, is malformed or
// empty, or fails to open, and the getters must still answer from that one result. Indexes on
// either side of it give empty text and 0.
TEST_F(FreeSearch, KeepsItsResultsUntilASearchFindsSomething) {
    OpenTitleOf({{11, "Baker", "Makes bread."}, {12, "Cook", "Makes soup."}});
    EXPECT_EQ(search_.Search("bread soup", false, false), 2);
    EXPECT_EQ(search_.Search("makes soup", true, false), 1);
    for (const char* query : {"bread soup", "(bread", ""})
        EXPECT_EQ(search_.Search(query, true, false), 0) << query;
    for (const char* query : {"zebra", " , "}) EXPECT_EQ(PerWord(query), Numbers{}) << query;
    EXPECT_FALSE(search_.Open(path_ + "Missing"));
    EXPECT_EQ(PerWord("bread"), Numbers{});

    EXPECT_EQ(search_.GetHeading(0), "Cook");
    EXPECT_EQ(search_.GetData(0), "12_1");
    for (const int outside : {-1, 1}) {
        EXPECT_EQ(search_.GetHeading(outside) + search_.GetData(outside), "");
        EXPECT_EQ(search_.GetNum(outside), 0);
    }
}

TEST_F(FreeSearch, LimitsEachQueryButNotTheirUnion) {
    std::vector<Occupation> occupations;
    for (int i = 0; i < 600; ++i) occupations.push_back({i + 1, "Clerk", i % 2 ? "odd" : "even"});
    OpenTitleOf(occupations);
    // Each of the two words is in 300 topics. As one query they match 600 and are cut to 500;
    // searched word by word, neither reaches the limit, so the union keeps all 600.
    EXPECT_EQ(search_.Search("odd or even", false, false), 500);
    EXPECT_EQ(PerWord("clerk").size(), 500u);
    EXPECT_EQ(PerWord("odd even").size(), 600u);
}

// Results 0, 20, ... 480 let through what is waiting, and a window of the host reposts meanwhile.
TEST_F(FreeSearch, LetsThroughOnlyWhatWaitsAtEachPause) {
    std::vector<Occupation> occupations;
    for (int i = 0; i < 500; ++i) occupations.push_back({i + 1, "Clerk", "files"});
    OpenTitleOf(occupations);
    const RepostingWindow reposting;
    reposting.Start();
    EXPECT_EQ(search_.Search("files", false, false), 500);
    // 480 / 20 + 1 = 25 pauses, one message at each. A pause that went on until the queue was
    // empty would also take the reposted messages and count more.
    EXPECT_EQ(reposting.Handled(), 25);
}

TEST_F(FreeSearch, LeavesOutWhatATopicDoesNotOffer) {
    titlebuilder::TitleBuilder title({.index = true});
    title.AddTopic(std::string(126, 'a'), "1").Heading("fits");
    title.AddTopic(std::string(127, 'b'), "2").Heading("overlong");
    title.AddTopic("No number").Heading("nameless");
    title.AddTopic("No heading", "4").Add("headless");
    title.Write(path_);
    ASSERT_TRUE(search_.Open(path_));

    // Each word still finds exactly one result, whatever its topic lacks. A heading of 126
    // characters is given whole, while one of 127 comes back empty but keeps its number.
    const std::tuple<const char*, std::string, int> cases[] = {{"fits", std::string(126, 'a'), 1},
                                                               {"overlong", "", 2},
                                                               {"nameless", "No number", 0},
                                                               {"headless", "", 0}};
    for (const auto& [word, heading, number] : cases) {
        EXPECT_EQ(PerWord(word), Numbers{number}) << word;
        EXPECT_EQ(search_.GetHeading(0), heading) << word;
    }
}

}  // namespace
