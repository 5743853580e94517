/*
 * Checks how found job titles are made ready for a list: a trailing numeral is dropped, titles are
 * inserted in order, and equal ones are told apart by extras from a table. The table tests go
 * through one helper, which writes the rows to disk, opens them as a table and collects the text
 * shown for each title.
 */
#include "phrasectl/occupation/job_titles.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "tablewriter/table_writer.h"

namespace {

using Texts = std::vector<std::string>;

Texts Qualified(const std::vector<FoundTitle>& titles, const TableWriter& rows) {
    // Declared before the table, so it is destroyed after it.
    const TempDir folder;
    rows.Write(folder.File("Jobs"));
    DbTable table;
    // An ASSERT cannot be used here, because it needs a function that returns void.
    EXPECT_EQ(table.Open(folder.File("Jobs")), DbError::kNone);
    const TitleQualifier qualifier(titles, table);
    Texts texts;
    for (size_t i = 0; i < titles.size(); ++i) texts.push_back(qualifier.DisplayText(i));
    return texts;
}

// The stem itself ends in a numeral, so "Clerk V V" must become "Clerk V" and not "Clerk". Other
// capitals, numbers above six and a numeral standing alone are left as they are.
TEST(JobTitles, LoseOneTrailingNumeralInTitleCase) {
    for (const char* numeral : {" I", " Ii", " Iii", " Iv", " V", " Vi"})
        EXPECT_EQ(WithoutNumeral(std::string("Clerk V") + numeral), "Clerk V") << numeral;
    for (const char* heading : {"Clerk II", "Clerk Vii", "Clerk i", "I", ""})
        EXPECT_EQ(WithoutNumeral(heading), heading);
}

TEST(JobTitles, AreSortedByUnsignedBytesWithTheNewestFirst) {
    std::vector<FoundTitle> titles;
    uint32_t number = 0;
    // As an unsigned byte \xC9 is 201 and sorts after "b", which is 98; as a signed one it would
    // be negative and come first. The second Cook, number 3, goes before number 1.
    for (const char* title : {"\xC9tcher", "Cook", "baker", "Cook", "Actor"})
        InsertSorted(titles, {title, number++});
    std::vector<uint32_t> order;
    for (const FoundTitle& title : titles) order.push_back(title.number);
    EXPECT_EQ(order, (std::vector<uint32_t>{4, 3, 1, 2, 0}));
}

TEST(TitleQualifier, GivesEqualNeighboursTheExtrasOfTheirOwnFirstRow) {
    TableWriter rows(
        {NumericColumn("Number"), CharacterColumn("Extra1", 9), CharacterColumn("Extra3", 9)});
    rows.DeletedRow({"1", "deleted", ""});
    rows.Row({"4", "", " ship"}).Row({"1", "bank", "night"}).Row({"1", "later", ""});
    rows.Row({"3", "hotel", ""}).Row({"5", "camp", ""}).Row({"6", "apart", ""});
    // The last Clerk stays plain although its row has an extra, because its neighbour is a Cook.
    // Clerk 2 has no row. For Clerk 1 the deleted row and the later one do not count.
    EXPECT_EQ(
        Qualified(
            {{"Clerk", 1}, {"Clerk", 2}, {"Clerk", 3}, {"Cook", 4}, {"Cook", 5}, {"Clerk", 6}},
            rows),
        (Texts{"Clerk (bank) (night)", "Clerk", "Clerk (hotel)", "Cook (ship)", "Cook (camp)",
               "Clerk"}));
}

TEST(TitleQualifier, ListsPlainTitlesWhenTheTableCannotBeSearchedByNumber) {
    for (const auto& key : {NumericColumn("Code"), CharacterColumn("Number", 9)}) {
        TableWriter rows({key, CharacterColumn("Extra1", 9)});
        rows.Row({"1", "bank"}).Row({"2", "hotel"});
        EXPECT_EQ(Qualified({{"Clerk", 1}, {"Clerk", 2}}, rows), (Texts{"Clerk", "Clerk"}));
    }
}

}  // namespace
