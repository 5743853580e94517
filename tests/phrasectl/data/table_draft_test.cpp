/*
 * Follows a TableDraft from copy to commit: the draft is filled from the table itself or from a
 * plain one, enciphered apart from it, and put in place by Commit. The tests read the folder
 * between and after these steps, to show what other readers of the table would find. Real files,
 * open handles and attributes stand in the way where a commit has to cope or fail.
 */
#include "phrasectl/data/table_draft.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "phrasectl/data/cipher.h"
#include "support/phrase_folder.h"

namespace {

using Texts = std::vector<std::string>;

// Covers an empty phrase, one longer than the 512-byte block of a classic dBase memo file, and one
// with a line break.
const Texts kPlain = {"First phrase", "", std::string(700, 'x'), "Last\nphrase"};

Texts Enciphered(Texts texts) {
    for (std::string& text : texts) text = PhraseCipherEncode(text);
    return texts;
}

void IgnoreProgress(int) {}

TEST(TableDraft, TheOriginalStandsUntilTheCommitWhichChangesOnlyItsMemos) {
    const PhraseFolder folder;
    folder.WritePlainTable("T", kPlain);
    const std::string table = folder.Path() + "T";
    const Bytes rows = ReadWholeFile(table + ".dbf");

    TableDraft draft(table);
    ASSERT_EQ(draft.CopyOriginal(), DbError::kNone);
    std::vector<int> progress;
    const auto report = [&](int percent) {
        progress.push_back(percent);
        // Read at each report, the table still gives the plain phrases, so nothing enciphered
        // shows before the commit.
        EXPECT_EQ(StoredPhrases(table), kPlain);
    };
    ASSERT_EQ(draft.Encipher(report), DbError::kNone);
    // Four phrases are 25, 50, 75 and 100 percent done, reported in whole tens, rounded down.
    EXPECT_EQ(progress, (std::vector{20, 50, 70, 100}));

    ASSERT_EQ(draft.Commit(), DbError::kNone);
    EXPECT_EQ(StoredPhrases(table), Enciphered(kPlain));
    EXPECT_EQ(ReadWholeFile(table + ".dbf"), rows);
    EXPECT_EQ(ListFolder(folder.Path()), (Texts{"T.dbf", "T.dbt"}));
}

// A failure reported after the memos have changed would make the host encipher them again.
TEST(TableDraft, AReaderOfTheRowsDoesNotFailACommitThatChangesTheMemos) {
    const PhraseFolder folder;
    folder.WritePlainTable("T", kPlain);
    const std::string table = folder.Path() + "T";
    TableDraft draft(table);
    ASSERT_EQ(draft.CopyOriginal(), DbError::kNone);
    ASSERT_EQ(draft.Encipher(IgnoreProgress), DbError::kNone);

    // Sharing only reads keeps others from writing or replacing the rows, so the commit has to
    // leave them alone.
    const HANDLE reader = CreateFileA((table + ".dbf").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_EQ(draft.Commit(), DbError::kNone);
    CloseHandle(reader);
    EXPECT_EQ(StoredPhrases(table), Enciphered(kPlain));
}

TEST(TableDraft, TakesEveryFileOfAReadOnlyPlainTable) {
    const PhraseFolder folder;
    folder.WritePlainTable("T__", kPlain);
    for (const char* name : {"T__.mdx", "T__.dbf.old", "T.mdx"})
        WriteWholeFile(folder.Path() + name, AsBytes(name));
    const std::string plainMemos = folder.Path() + "T__.dbt";
    SetFileAttributesA(plainMemos.c_str(), FILE_ATTRIBUTE_READONLY);

    TableDraft draft(folder.Path() + "T");
    // CopyFrom answers false when the copy succeeded.
    EXPECT_FALSE(draft.CopyFrom(folder.Path() + "T__"));
    EXPECT_EQ(draft.Encipher(IgnoreProgress), DbError::kNone);
    EXPECT_EQ(draft.Commit(), DbError::kNone);
    SetFileAttributesA(plainMemos.c_str(), FILE_ATTRIBUTE_NORMAL);

    EXPECT_EQ(StoredPhrases(folder.Path() + "T"), Enciphered(kPlain));
    EXPECT_EQ(StoredPhrases(folder.Path() + "T__"), kPlain);
    EXPECT_EQ(AsText(ReadWholeFile(folder.Path() + "T.mdx")), "T__.mdx");
    // Five files were there and T.dbf and T.dbt are new. T.mdx was replaced, and T__.dbf.old was
    // not taken, or there would be eight.
    EXPECT_EQ(ListFolder(folder.Path()).size(), 7u);
}

TEST(TableDraft, AFailedCommitDoesNotMakeTheTableSeemToExist) {
    const PhraseFolder folder;
    folder.WritePlainTable("T__", kPlain);
    // A folder with the name of the memo file keeps the commit from putting that file in place.
    CreateDirectoryA((folder.Path() + "T.dbt").c_str(), nullptr);
    {
        // The block ends the draft before the folder is listed, so its own files must be gone by
        // then, and no T.dbf may remain.
        TableDraft draft(folder.Path() + "T");
        EXPECT_FALSE(draft.CopyFrom(folder.Path() + "T__"));
        EXPECT_EQ(draft.Commit(), DbError::kWriteFailed);
    }
    EXPECT_EQ(ListFolder(folder.Path()), (Texts{"T.dbt", "T__.dbf", "T__.dbt"}));
}

}  // namespace
