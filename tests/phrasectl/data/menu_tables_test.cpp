/*
 * Checks how the database tables for texts, sections and sub-list entries become the data behind
 * the menu. Each test writes small tables with PhraseFolder or TableWriter, reads them back for
 * one context and looks at the result. The menu tests go through MenuOf, which reads the sections
 * first and then the entries that refer to them by number.
 */
#include "phrasectl/data/menu_tables.h"

#include <gtest/gtest.h>

#include "support/phrase_folder.h"

namespace {

// Uses EXPECT because gtest's ASSERT macros return without a value and so can't stand in a
// function that returns one.
CPhraseMenuData MenuOf(const PhraseFolder& folder, int context = 1) {
    folder.Write();
    CPhraseMenuData menu;
    EXPECT_EQ(ReadSections(folder.Path() + kSectionTable, context, menu), DbError::kNone);
    EXPECT_EQ(ReadSubLists(folder.Path() + kSubListTable, context, menu), DbError::kNone);
    return menu;
}

TEST(UiTexts, ThoseOfTheContextOverrideTheCommonOnes) {
    PhraseFolder folder;
    // Each written "\n" becomes a line break before the ends are trimmed, so the leading one
    // disappears as well. "\N" and "\t" stay as they are. The row of context 6 must not reach
    // context 5.
    folder.AddText(5, 3, " \\nPut\\nin \\N\\t\r\n").AddText(6, 4, "Shut");
    // Text number 21 is still taken, while 22 and -1 lie outside the range and are skipped.
    folder.AddText(5, 22, "beyond").AddText(5, -1, "before").AddText(5, 21, "Broken").Write();

    CPhraseTextSet texts;
    ASSERT_EQ(ReadUiTexts(folder.Path() + kTextTable, 5, texts.ui), DbError::kNone);
    EXPECT_EQ(texts[UiText::kInsertButton], "Put\nin \\N\\t");
    EXPECT_EQ(texts[UiText::kCloseButton], "&Close");
    EXPECT_EQ(texts[UiText::kDatabaseError], "Broken");
}

TEST(UiTexts, OnlyASoundTableReplacesTheDefaults) {
    const TempDir folder;
    const std::string table = folder.File("Texts");
    CPhraseTextSet texts;
    // The column StringText is absent here, so reading fails and the defaults must survive.
    TableWriter({NumericColumn("Context"), NumericColumn("StringID")}).Write(table);
    EXPECT_EQ(ReadUiTexts(table, 1, texts.ui), DbError::kUnknownField);
    EXPECT_EQ(texts[UiText::kInsertButton], "#ButTwo#");

    // All columns exist but there are no rows. That is a sound table, so the default gives way to
    // an empty text.
    TableWriter({NumericColumn("Context"), NumericColumn("StringID"), MemoColumn("StringText")})
        .Write(table);
    EXPECT_EQ(ReadUiTexts(table, 1, texts.ui), DbError::kNone);
    EXPECT_EQ(texts[UiText::kInsertButton], "");
}

TEST(MenuTables, RowsStandAtTheirLocationsAndTheLastOneWins) {
    PhraseFolder folder;
    folder.AddSection({.location = 2, .text = "Replaced"});
    folder.AddSection({.location = 2, .text = " Third ", .columns = true});
    folder.AddSection({.location = 0, .text = "First", .link = "2"});
    folder.AddSection({.context = 2, .location = 1, .text = "Of another context"});
    folder.AddEntry({.section = 2, .location = 3, .text = "Fourth"});
    folder.AddEntry({.section = 7, .location = 0, .text = "Of no section"});
    const CPhraseMenuData menu = MenuOf(folder);

    // The highest location of this context is 2, which makes three sections. Location 1 was filled
    // only in context 2 and stays null, so callers must expect gaps.
    ASSERT_EQ(menu.GetSectionCount(), 3);
    EXPECT_EQ(menu.Sticky().GetSectionCount(), 3);
    EXPECT_EQ(menu.GetSection(0)->Link, 2);
    EXPECT_EQ(menu.GetSection(1), nullptr);
    EXPECT_EQ(menu.GetSection(2)->Text, "Third");
    EXPECT_TRUE(menu.GetSection(2)->MultiColum);
    // Without a link the field holds -1, since 0 is a valid section.
    EXPECT_EQ(menu.GetSection(2)->Link, -1);
    EXPECT_EQ(menu.GetSubListSize(0), 0);
    // One entry at location 3 makes a list of four with three gaps. A section without entries has
    // size 0, and a section that doesn't exist gives -1.
    EXPECT_EQ(menu.GetSubListSize(2), 4);
    EXPECT_EQ(menu.GetSubListSize(7), -1);
    EXPECT_EQ(menu.GetSubListItem(2, 0), nullptr);
    EXPECT_EQ(menu.GetSubListItem(2, 3)->Text, "Fourth");
}

// Since sizes follow from the highest location, a row at 2'000'000'000 would otherwise demand a
// gigantic list. Only the row at 0 remains.
TEST(MenuTables, RowsAtImpossibleLocationsAreSkipped) {
    PhraseFolder folder;
    for (const int location : {-1, 0, 2'000'000'000})
        folder.AddSection({.location = location}).AddEntry({.location = location});
    const CPhraseMenuData menu = MenuOf(folder);
    EXPECT_EQ(menu.GetSectionCount(), 1);
    EXPECT_EQ(menu.GetSubListSize(0), 1);
}

TEST(MenuData, ClassifiesSectionsAndIgnoresBadLinks) {
    PhraseFolder folder;
    folder.AddSample();
    // Link 99 is beyond the last section and, below, section 9 links to itself. Such sections
    // count as plain.
    folder.AddSection({.location = 7, .link = "99"}).AddSection({.location = 8, .link = "6"});
    folder.AddSection({.location = 9, .link = "9"});
    const CPhraseMenuData menu = MenuOf(folder);

    using enum SectionType;
    const std::pair<int, SectionType> cases[] = {{sample::kSkills, kPlain},
                                                 {sample::kDuties, kOccupation},
                                                 {sample::kAchievements, kMixed},
                                                 {sample::kInterests, kSubList},
                                                 {sample::kReferences, kLinked},
                                                 {7, kPlain},
                                                 {8, kPlain},
                                                 {9, kPlain}};
    for (const auto& [section, type] : cases) {
        EXPECT_EQ(menu.TypeOf(section), type) << section;
        // Only a linked section borrows its titles from another one, here the duties; every other
        // section is its own title section.
        EXPECT_EQ(menu.TitleSectionOf(section), type == kLinked ? sample::kDuties : section);
    }
}

}  // namespace
