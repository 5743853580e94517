#include "dbase/db_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "tablewriter/table_writer.h"

namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

class DbTableTest : public testing::Test {
protected:
    DbTableTest() {
        sample_.Row({"SKILL", "3", "12", "first"})
            .Row({"SKILLS", "5", "-7", "second"})
            .DeletedRow({"SKILL", "9", "12", "deleted"})
            .Row({"Men's", "", "", std::string(2000, 'x')})
            .Row({"SKILL", "7", "12.00", "last"})
            .Write(path_);
    }

    // The first five characters of each matching row's memo, or the error that ended the walk.
    std::pair<Texts, DbError> Select(const std::string& expression) {
        DbTable table;
        if (const DbError error = table.Open(path_); error != DbError::kNone) return {{}, error};
        Texts texts;
        DbCursor rows(table, expression);
        while (rows.Next()) texts.push_back(rows.Text(*table.Field("phrase")).substr(0, 5));
        return {texts, rows.Error()};
    }

    TempDir folder_;
    const std::string path_ = folder_.File("sample");
    TableWriter sample_{{CharacterColumn("Type", 8), CharacterColumn("Extra1", 1),
                         NumericColumn("Number"), MemoColumn("Phrase")}};
};

TEST_F(DbTableTest, ReadsBytesWorkedOutByHand) {
    const std::string table = "\x8B\x64\x01\x01\x01\0\0\0\x41\0\x0B\0"s + std::string(20, '\0') +
                              "PHRASE\0\0\0\0\0M\0\0\0\0\x0A"s + std::string(15, '\0') + "\r" +
                              " " + "         2";
    // Blocks of 64 bytes; the last one is cut short.
    const std::string memos = "\x03\0\0\0"s + std::string(16, '\0') + "\x40\0"s +
                              std::string(106, '\0') + "\xFF\xFF\x08\0\x0A\0\0\0hi!"s;
    WriteWholeFile(path_ + ".dbf", AsBytes(table));
    WriteWholeFile(path_ + ".dbt", AsBytes(memos));
    EXPECT_EQ(Select(""), std::pair(Texts{"hi"}, DbError::kNone));
}

TEST_F(DbTableTest, QueriesSelectLiveRowsAndIgnorePadding) {
    const std::pair<std::string, Texts> cases[] = {
        {"", {"first", "secon", "xxxxx", "last"}},
        {"type = 'SKILL'", {"first", "last"}},
        {"Type = 'SKILL  '.and.Extra1 >= '4'", {"last"}},
        {"Number = 12.AND.Extra1 >= '3'", {"first", "last"}},
        {"Number = -7", {"secon"}},
        {"Number = 0", {"xxxxx"}},
        {"Type = " + DbLiteral("Men's"), {"xxxxx"}},
        {"Type = " + DbLiteral("SKILL'.AND.Extra1 >= '0"), {}},
    };
    for (const auto& [expression, texts] : cases)
        EXPECT_EQ(Select(expression), std::pair(texts, DbError::kNone)) << expression;
}

TEST_F(DbTableTest, BadQueriesSelectNothingAndSayWhy) {
    const std::pair<const char*, DbError> cases[] = {
        {"Type = 'open", DbError::kBadQuery},       {"Type = 'Men's'", DbError::kBadQuery},
        {"Number = 12.AND.", DbError::kBadQuery},   {"Number 12", DbError::kBadQuery},
        {"Colour = 'red'", DbError::kUnknownField}, {"Type = 12", DbError::kTypeMismatch},
        {"Phrase = 'x'", DbError::kTypeMismatch},
    };
    for (const auto& [expression, error] : cases)
        EXPECT_EQ(Select(expression), std::pair(Texts{}, error)) << expression;
}

TEST_F(DbTableTest, DamageGivesAnError) {
    constexpr size_t kFirstMemoField = 32 * 5 + 1 + 20;
    const struct {
        const char* extension;
        size_t offset;
        std::string bytes;
        DbError error;
    } cases[] = {
        {".dbf", 0, "\x30", DbError::kDamagedTable},              // another kind of file
        {".dbf", 4, "\xFF\xFF\xFF\xFF", DbError::kDamagedTable},  // more rows than the file holds
        {".dbf", 10, "\0\0"s, DbError::kDamagedTable},            // rows of no size
        {".dbf", 48, "\xFF", DbError::kDamagedTable},             // a field wider than its row
        {".dbf", kFirstMemoField, "       999", DbError::kDamagedMemo},
        {".dbf", kFirstMemoField, "        -1", DbError::kDamagedMemo},
        {".dbt", 512, "\0"s, DbError::kDamagedMemo},               // no signature
        {".dbt", 516, "\xFF\xFF\xFF\x7F", DbError::kDamagedMemo},  // longer than the file
        {".dbt", 516, "\x07", DbError::kDamagedMemo},              // shorter than its header
    };
    for (const auto& damage : cases) {
        sample_.Write(path_);
        Bytes file = ReadWholeFile(path_ + damage.extension);
        std::copy(damage.bytes.begin(), damage.bytes.end(), &file[damage.offset]);
        WriteWholeFile(path_ + damage.extension, file);
        EXPECT_EQ(Select("").second, damage.error) << damage.extension << damage.offset;
    }
    std::filesystem::remove(path_ + ".dbt");
    EXPECT_EQ(Select("").second, DbError::kCannotOpenMemos);
    std::filesystem::remove(path_ + ".dbf");
    EXPECT_EQ(Select("").second, DbError::kCannotOpenTable);
}

TEST_F(DbTableTest, RewritingReachesDeletedRowsAndKeepsMemosInPlace) {
    DbTable table;
    ASSERT_EQ(table.Open(path_, DbAccess::kReadWrite), DbError::kNone);
    const DbField& phrase = *table.Field("Phrase");
    for (DbCursor rows(table); rows.Next();)
        EXPECT_TRUE(rows.SetText(phrase, rows.Text(phrase).replace(0, 1, "#")));
    EXPECT_EQ(table.Flush(), DbError::kNone);

    EXPECT_EQ(Select("").first, (Texts{"#irst", "#econ", "#xxxx", "#ast"}));
    const Bytes memos = ReadWholeFile(path_ + ".dbt");
    EXPECT_EQ(memos.size(), sample_.MemoFile().size());
    EXPECT_NE(AsText(memos).find("#eleted"), std::string::npos);
}

TEST_F(DbTableTest, WriteProtectedFilesAreReadButNeverWritten) {
    using std::filesystem::perms;
    const auto protect = [&](perms allowed) {
        for (const char* extension : {".dbf", ".dbt"})
            std::filesystem::permissions(path_ + extension, allowed);
    };
    protect(perms::owner_read);
    DbTable table;
    ASSERT_EQ(table.Open(path_), DbError::kNone);
    DbCursor rows(table);
    ASSERT_TRUE(rows.Next());
    EXPECT_FALSE(rows.SetText(*table.Field("Phrase"), "other"));
    EXPECT_EQ(rows.Error(), DbError::kWriteFailed);
    EXPECT_FALSE(rows.Next());
    EXPECT_EQ(Select("Extra1 = '3'").first, Texts{"first"});
    protect(perms::owner_all);
}

}  // namespace
