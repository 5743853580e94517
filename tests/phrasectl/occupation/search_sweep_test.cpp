// A damaged title or table may give fewer or stranger job titles, but nothing worse.

#include <gtest/gtest.h>

#include <random>

#include "phrasectl/data/files.h"
#include "phrasectl/occupation/free_search.h"
#include "phrasectl/occupation/job_titles.h"
#include "support/occupation_title.h"
#include "support/phrase_folder.h"
#include "support/sweep.h"

namespace {

constexpr int kOccupations = 40;

// Takes the bytes by value, so the caller's intact copy serves every round. Up to seven bytes are
// overwritten, perhaps none, and about one file in ten is cut short, possibly to nothing. The
// bytes must not be empty on entry, since their size is a divisor.
void WriteDamaged(const std::string& path, Bytes bytes, std::mt19937& random) {
    for (int changes = random() % 8; changes > 0; --changes)
        bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
    if (random() % 10 == 0) bytes.resize(random() % bytes.size());
    ASSERT_TRUE(ReplaceFileContent(path, bytes));
}

// Gives the number of titles that got extras.
int SearchAndQualify(const std::string& path, bool perWord) {
    CTWFreeSearch search;
    // The results of both Open calls are ignored, because a damaged file may well be refused and
    // the rest must cope with that too.
    search.Open(path);
    std::vector<FoundTitle> titles;
    // Runs from the last result to the first. InsertSorted puts the newest of equal titles in
    // front, so equal titles end up in the order of the results.
    for (int i = search.Search("cler* or files", false, perWord); i-- > 0;)
        InsertSorted(titles, {WithoutNumeral(search.GetHeading(i)), uint32_t(search.GetNum(i))});

    DbTable table;
    table.Open(path);
    const TitleQualifier qualifier(titles, table);
    int qualified = 0;
    for (size_t i = 0; i < titles.size(); ++i) {
        EXPECT_TRUE(qualifier.DisplayText(i).starts_with(titles[i].title));
        qualified += qualifier.DisplayText(i) != titles[i].title;
    }
    return qualified;
}

TEST(SearchSweep, DamagedTitlesAndTablesDoNoHarm) {
    PhraseFolder folder;
    std::vector<Occupation> occupations;
    for (int number = 1; number <= kOccupations; ++number) {
        occupations.push_back({number, "Clerk Ii", "Files form " + std::to_string(number)});
        folder.AddOccupation(number, "Filed", {"office " + std::to_string(number)});
    }
    folder.Write();
    const std::string path = folder.Path() + kOccupationTable;
    WriteOccupationTitle(path + ".T14", occupations);
    // Undamaged, the 40 headings all become "Clerk", and each has an extra to tell it from its
    // neighbours. This shows that the search and the table work before the damage begins.
    ASSERT_EQ(SearchAndQualify(path, true), kOccupations);

    const Bytes title = ReadSmallFile(path + ".T14", 1 << 20).value();
    const Bytes table = ReadSmallFile(path + ".dbf", 1 << 20).value();
    for (Sweep sweep(150); sweep.Next();) {
        // One seed decides both the damage and the kind of search, so a failing round can be
        // repeated from its seed.
        std::mt19937 random(sweep.Seed());
        WriteDamaged(path + ".T14", title, random);
        WriteDamaged(path + ".dbf", table, random);
        SearchAndQualify(path, random() % 2);
    }
}

}  // namespace
