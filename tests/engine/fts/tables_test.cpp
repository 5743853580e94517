// The character, operator and stop tables, and the catalog.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/fts/breakers/stop_list_text.h"
#include "engine/fts/common/table_file.h"
#include "engine/fts/search/catalog.h"
#include "support/temp_dir.h"
#include "titlebuilder/index_tables.h"

namespace {

Bytes Stored(Bytes header, const Bytes& data) {
    // The caller gives only the leading fields; resize fills the rest with zeros, so data starts
    // at offset 40.
    header.resize(40);
    return ByteWriter().Append(header).Append(data).Release();
}

class Tables : public testing::Test {
protected:
    // Returns the raw pointer so that a write can stand inside a load call; the fixture keeps
    // ownership. Tests reuse names such as "|TWCHARTAB", so a second write has to replace the
    // first.
    FileSys* StoreWith(std::string_view name, const Bytes& content) {
        EXPECT_EQ(FsWriteWholeFile(*store, name, content), kOk);
        return store.get();
    }

    TempDir folder;
    // Declared after folder, so the store is destroyed before the directory that holds its file.
    FileSysPtr store = FsCreateSystem(*FmFromPath(folder.File("tables.t14")));
    ErrorRecord error;
};

TEST_F(Tables, BuiltInCharactersFoldCaseAndAccents) {
    const auto table = FtsDefaultCharTable();
    const struct {
        uint8_t code;
        CharClass charClass;
        uint8_t normalised;
        int weight;
    } cases[] = {
        {'a', CharClass::kLetter, 'a', 1230},        {'C', CharClass::kFoldedLetter, 'c', 1270},
        {0xC4, CharClass::kFoldedLetter, 'a', 1230}, {0xF1, CharClass::kFoldedLetter, 'n', 1490},
        {0x8A, CharClass::kFoldedLetter, 's', 1590}, {0xF0, CharClass::kFoldedLetter, 'o', 1510},
        {0xFF, CharClass::kFoldedLetter, 'y', 1710}, {'9', CharClass::kDigit, '9', 1210}};
    // Folded letters share the sort weight of their plain letter: 0xC4 gets 1230, the same as 'a'.
    // The int casts make a failure print a number instead of a raw character.
    for (const auto& expected : cases) {
        const CharEntry& entry = table->entries[expected.code];
        EXPECT_EQ(entry.charClass, expected.charClass) << int{expected.code};
        EXPECT_EQ(entry.normalised, expected.normalised) << int{expected.code};
        EXPECT_EQ(entry.sortWeight, expected.weight) << int{expected.code};
    }
    EXPECT_EQ(table->entries[0xD7].charClass, CharClass::kSeparator);
    EXPECT_EQ(table->entries[0x95].attribute, 1);
    EXPECT_EQ(table->entries[0xC4].macCode, 0x80);
    // The plain Mac code keeps its capital, while normalised for the same entry is a small 'a'.
    EXPECT_EQ(table->entries[0xC4].macPlainCode, 'A');
}

TEST_F(Tables, CharacterTablesLoadInBothLayouts) {
    // The data size 23 is two 10-byte entries and one 3-byte ligature. In the second entry, 0xCE
    // 0x04 is the weight 0x04CE, or 1230, in little-endian order.
    const Bytes wide = Stored({0x55, 0x55, 9, 0, 23, 0, 0, 0, 2, 0, 1, 0, 3, 0},
                              {0, 0,   0,    0,    0,   0,   0,   0,   0, 0,  //
                               2, 7,   0xCE, 0x04, 'a', 'b', 'c', 'd', 0, 0,  //
                               1, 'i', 'j'});
    auto table = FtsLoadCharTable(StoreWith("|TWCHARTAB", wide), {}, &error);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->entries[1].charClass, CharClass::kFoldedLetter);
    EXPECT_EQ(table->entries[1].sortWeight, 1230);
    EXPECT_EQ(table->entries[1].normalised, 'a');
    EXPECT_EQ(table->entries[1].code, 'b');
    // The file holds entries 0 and 1 only; codes beyond them must come out as separators.
    EXPECT_EQ(table->entries['z'].charClass, CharClass::kSeparator);
    EXPECT_EQ(table->FindLigature(1)->second, 'j');
    EXPECT_EQ(BuildCharTable(*table), wide);

    // Version 8 entries take three bytes, so two of them make the size 6. There is no 16-bit
    // weight or separate code in them: the byte 'q' serves as the weight, and the code is the
    // entry's own index, 1.
    const Bytes narrow =
        Stored({0x55, 0x55, 8, 0, 6, 0, 0, 0, 2, 0, 0, 0, 1, 0}, {0, 0, 0, 2, 'q', 0});
    table = FtsLoadCharTable(StoreWith("map", narrow), "map", &error);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->entries[1].sortWeight, 'q');
    EXPECT_EQ(table->entries[1].code, 1);
    // The header counts no ligatures, so this one cannot come from the file.
    EXPECT_EQ(table->FindLigature(0xDF)->first, 's');
    EXPECT_EQ(BuildCharTable(*table, 8), narrow);
}

TEST_F(Tables, DamagedCharacterTablesAreRefused) {
    // In order: a wrong signature, which is reported like a bad version; a size far beyond the
    // file; two entries that need 20 bytes where the size allows 10; and one entry that fills all
    // 10 bytes, leaving none for the ligature that the header counts.
    const std::pair<Bytes, Status> cases[] = {
        {Stored({0x55, 0x56, 9, 0}, {}), kFtsBadVersion},
        {Stored({0x55, 0x55, 9, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0}, Bytes(10)), kFtsReadFailed},
        {Stored({0x55, 0x55, 9, 0, 10, 0, 0, 0, 2, 0}, Bytes(20)), kFtsReadFailed},
        {Stored({0x55, 0x55, 9, 0, 10, 0, 0, 0, 1, 0, 1, 0}, Bytes(10)), kFtsReadFailed}};
    for (const auto& [file, code] : cases) {
        EXPECT_FALSE(FtsLoadCharTable(StoreWith("|TWCHARTAB", file), {}, &error));
        EXPECT_EQ(error.code, code);
    }
    EXPECT_FALSE(FtsLoadCharTable(store.get(), "absent", &error));
    EXPECT_EQ(error.code, kFtsNotExist);
}

TEST_F(Tables, OperatorTablesLoadUnlessDamaged) {
    // Two entries of five bytes make the size 10. Each is a length byte, the word and a 16-bit
    // operator, 3 for kAnd and 2 for kOr.
    const Bytes file =
        Stored({0x66, 0x66, 8, 0, 2, 0, 10, 0}, {2, 'E', 'T', 3, 0, 2, 'O', 'U', 2, 0});
    const auto table = FtsLoadOpTable(StoreWith("|TWOPTAB", file), {}, &error);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->entries, (std::vector<OpEntry>{{"ET", OpCode::kAnd}, {"OU", OpCode::kOr}}));
    EXPECT_EQ(BuildOpTable(*table), file);

    // Offset 5 is the high byte of the count, so 0x30 turns 2 entries into 0x3002, or 12290.
    // Offset 6 makes the size one more than the data. Offset 45 is the second word's length, and 9
    // runs past the end.
    const std::tuple<size_t, uint8_t, Status> damages[] = {{2, 7, kFtsBadVersion},
                                                           {5, 0x30, kFtsOutOfMemory},
                                                           {6, 11, kFtsReadFailed},
                                                           {45, 9, kFtsReadFailed}};
    for (const auto& [offset, value, code] : damages) {
        Bytes damaged = file;
        damaged[offset] = value;
        EXPECT_FALSE(FtsLoadOpTable(StoreWith("|TWOPTAB", damaged), {}, &error));
        EXPECT_EQ(error.code, code) << offset;
    }
}

// "a" and "x" hash to bucket 5, "of" to 0 and "b" to 6.
TEST_F(Tables, StopListsAreStoredFromTheLastBucketDown) {
    const Bytes file = Stored({0x22, 0x22, 8, 0, 9, 0}, {1, 'b', 1, 'x', 1, 'a', 2, 'o', 'f'});
    // Within bucket 5 the later word comes first, so "x" precedes "a". The repeated "a" is stored
    // once, which keeps the size at 2 + 2 + 2 + 3 = 9.
    EXPECT_EQ(BuildStopList({"a", "of", "x", "a", "b"}), file);

    StopList list;
    EXPECT_EQ(FtsLoadStopList(StoreWith("|TWSTOP", file), &list, {}, &error), kOk);
    EXPECT_TRUE(FtsIsStopWord(list, "of"));
    // The lookup does not fold case; the caller must pass a word already in small letters.
    EXPECT_FALSE(FtsIsStopWord(list, "Of"));

    // The return value is the general kFtsFailed; the cause is found only in the error record.
    EXPECT_EQ(
        FtsLoadStopList(StoreWith("new", Stored({0x22, 0x22, 9, 0}, {})), &list, "new", &error),
        kFtsFailed);
    EXPECT_EQ(error.code, kFtsBadVersion);
    EXPECT_EQ(FtsLoadStopList(store.get(), &list, "absent", &error), kFtsFailed);
}

// The file ends inside its last word: that word is dropped, and those before it still count.
TEST_F(Tables, AStopListLosesOnlyAWordThatItsFileCutsOff) {
    StopList list;
    const Bytes file = Stored({0x22, 0x22, 7, 0}, {2, 'o', 'f', 1, 'a', 3, 't', 'h'});
    EXPECT_EQ(FtsLoadStopList(StoreWith("cut", file), &list, "cut", &error), kOk);
    EXPECT_TRUE(FtsIsStopWord(list, "of"));
    EXPECT_TRUE(FtsIsStopWord(list, "a"));
    EXPECT_FALSE(FtsIsStopWord(list, "th"));
    // Length bytes count too: 3 for "of" and 2 for "a".
    EXPECT_EQ(list.wordBytes, 5u);
}

TEST_F(Tables, AFullStopListSurvivesWritingToATitleByPath) {
    const std::string path = folder.File("other.t14") + "!stop";
    StopList list;
    // An empty list is refused. The same path works below once the list has words.
    EXPECT_EQ(FtsWriteStopList(nullptr, &list, path, &error), kFtsFailed);
    // These 1023 words take 5 bytes each, 5115 in all. "four" would bring that to 5120 and is
    // refused, while "the" fits with 5119. Adding "the" again costs nothing, so it succeeds even
    // now, but "a" needs 2 more bytes.
    for (int word = 1000; word < 2023; ++word)
        ASSERT_EQ(FtsAddStopWord(list, std::to_string(word)), kOk);
    EXPECT_EQ(FtsAddStopWord(list, "four"), kFtsStopListFull);
    EXPECT_EQ(FtsAddStopWord(list, "the"), kOk);
    EXPECT_EQ(FtsAddStopWord(list, "the"), kOk);
    EXPECT_EQ(FtsAddStopWord(list, "a"), kFtsStopListFull);
    ASSERT_EQ(FtsWriteStopList(nullptr, &list, path, &error), kOk);

    StopList loaded;
    ASSERT_EQ(FtsLoadStopList(nullptr, &loaded, path, &error), kOk);
    EXPECT_EQ(loaded.wordBytes, 5119u);
    EXPECT_TRUE(FtsIsStopWord(loaded, "1500"));
}

TEST_F(Tables, StopListsLoadFromTheLinesOfATextFile) {
    const std::string path = folder.File("stop.txt");
    const auto chars = FtsDefaultCharTable();
    StopList list;
    EXPECT_EQ(FtsLoadStopListText(&list, path, FBreakWords, chars.get()), kFtsFileNotFound);
    // Covers both kinds of line end, an empty line, two words on a line and a last line without an
    // end. The apostrophe is dropped, so "It's" is stored as "its".
    WriteWholeFile(path, AsBytes("The, AND\r\n\r\nof\nIt's"));
    EXPECT_EQ(FtsLoadStopListText(&list, path, FBreakWords, chars.get()), kOk);
    for (const char* word : {"the", "and", "of", "its"})
        EXPECT_TRUE(FtsIsStopWord(list, word)) << word;
    // With their length bytes the words take 4 + 4 + 3 + 4.
    EXPECT_EQ(list.wordBytes, 15u);
}

TEST_F(Tables, TheCatalogGivesEachTopicsEntry) {
    EXPECT_EQ(BuildCatalog(std::vector{0x0102}, 5),
              Stored({0x11, 0x11, 8, 0, 4, 0, 1, 0, 0, 0, 5}, {2, 1, 0, 0}));

    std::vector<int32_t> addresses(250);
    std::iota(addresses.begin(), addresses.end(), 1000);
    Bytes file = BuildCatalog(addresses, 5);
    // Only the last entry, that of topic 254, is cut short. Opening must still succeed, and the
    // failure appears when that entry is read.
    file.pop_back();
    const FtsCatalogPtr catalog = FtsOpenCatalog(StoreWith("|CATALOG", file), {}, &error);
    EXPECT_EQ(FtsCatalogFirst(catalog.get()), 5);
    EXPECT_EQ(FtsCatalogCount(catalog.get()), 250);

    ByteSpan entry;
    // The order goes back as well as forward, so a read cannot rely on the one before it. Topic t
    // has index t - 5 and holds 1000 + t - 5, hence 995 + t.
    for (const int32_t topic : {6, 5, 104, 105, 253, 200}) {
        ASSERT_EQ(FtsReadCatalog(catalog.get(), entry, topic), kOk) << topic;
        EXPECT_EQ(ByteReader(entry).I32(), 995 + topic);
    }
    EXPECT_EQ(FtsReadCatalog(catalog.get(), entry, 254), kFtsFailed);
    // The valid topics are 5 to 254. Subtracting 5 from INT32_MIN would overflow, so the range
    // check has to cope with that too.
    for (const int32_t topic : {4, 255, INT32_MIN})
        EXPECT_EQ(FtsReadCatalog(catalog.get(), entry, topic), kFtsTopicOutOfRange);

    // Byte 2 is the low byte of the version.
    file[2] = 9;
    EXPECT_FALSE(FtsOpenCatalog(StoreWith("new", file), "new", &error));
    EXPECT_EQ(error.code, kFtsBadVersion);
}

}  // namespace
