// Phrase tables and folders whose names hold characters of the system's ANSI code page, the second
// byte of which may be that of a backslash in code page 932. CTest runs this under code page 1252
// and again under 932, and says which in ANSI_CODE_PAGE.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "phrasectl/data/cipher.h"
#include "phrasectl/data/files.h"
#include "phrasectl/data/table_draft.h"
#include "support/phrase_folder.h"

namespace {

using Texts = std::vector<std::string>;

TEST(TableNames, MayEndInAnyCharacterOfTheAnsiCodePage) {
    const char* const expected = std::getenv("ANSI_CODE_PAGE");
    const UINT codePage = expected ? std::atoi(expected) : 1252;
    ASSERT_EQ(GetACP(), codePage);
    // Two characters in code page 932, the second of which ends in 0x5C; "Cafe" in 1252.
    const std::string name = codePage == 932 ? "\x90\x45\x94\x5c" : "Caf\xe9";

    const std::string folder = "C:\\phrases\\" + name;
    EXPECT_EQ(WithTrailingBackslash(folder), folder + "\\");
    EXPECT_EQ(WithTrailingBackslash(folder + "\\"), folder + "\\");

    const PhraseFolder phrases;
    const Texts plain = {"First phrase", "Last phrase"};
    // The writer of test tables opens files through the C runtime, which reads names otherwise.
    phrases.WritePlainTable("Written", plain);
    for (const char* extension : {".dbf", ".dbt"}) {
        ASSERT_TRUE(MoveFileA((phrases.Path() + "Written" + extension).c_str(),
                              (phrases.Path() + name + "__" + extension).c_str()));
    }
    TableDraft draft(phrases.Path() + name);
    EXPECT_FALSE(draft.CopyFrom(phrases.Path() + name + "__"));
    EXPECT_EQ(draft.Encipher([](int) {}), DbError::kNone);
    ASSERT_EQ(draft.Commit(), DbError::kNone);
    EXPECT_EQ(StoredPhrases(phrases.Path() + name),
              (Texts{PhraseCipherEncode(plain[0]), PhraseCipherEncode(plain[1])}));
}

}  // namespace
