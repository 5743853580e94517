/*
 * Tests the table of phrases that shortens stored text: building it from a list of lines, reading
 * it from a store, and replacing phrases by two-byte tokens and back. PhraseFile gives each test a
 * store and a folder of its own. Open writes raw bytes into the store and reads them as a table,
 * while Build starts from a text file.
 */
#include "engine/compress/phrase_table.h"

#include <gtest/gtest.h>

#include "engine/compress/phrase_writer.h"
#include "support/temp_dir.h"
#include "titlebuilder/store_writer.h"

namespace {

using namespace std::string_literals;

// The phrases "cat" and "mouse", from base token 0x0200.
Bytes StoredTable() {
    Bytes file = {0x00, 0x08, 2, 0, 0x00, 0x02, 8, 0, 0, 0};
    file.resize(40);
    // The offsets count from byte 40, where they begin themselves. Three of them take 6 bytes, so
    // "cat" runs from 6 to 9 and "mouse" from 9 to 14.
    file.insert(file.end(), {6, 0, 9, 0, 14, 0, 0x00, 'c', 'a', 't', 'm', 'o', 'u', 's', 'e'});
    return file;
}

class PhraseFile : public testing::Test {
protected:
    Status Open(ByteSpan file) {
        store_.WriteFile(kPhraseFileName, file);
        return PhraseTableOpen(store_.Store(), table_);
    }

    Status Build(std::string_view lines, uint16_t baseToken) {
        WriteWholeFile(folder_.File("phrases.txt"), AsBytes(lines));
        return PhraseTableBuild(*FmFromPath(folder_.File("phrases.txt")), store_.Store(),
                                baseToken);
    }

    TempDir folder_;
    titlebuilder::StoreWriter store_{folder_.File("PHRASES.T14")};
    std::unique_ptr<PhraseTable> table_;
};

TEST_F(PhraseFile, IsReadAndWrittenInTheStoredFormat) {
    ASSERT_EQ(Build("cat\r\nmouse\r\n", 0x0200), kOk);
    EXPECT_EQ(FsReadWholeFile(store_.Store(), kPhraseFileName), StoredTable());

    ASSERT_EQ(Open(StoredTable()), kOk);
    EXPECT_EQ(table_->baseToken, 0x0200);
    EXPECT_EQ(table_->phrases, (std::vector{"cat"s, "mouse"s}));

    // A single empty line gives a valid table, and a base token of 0 comes back as 256.
    ASSERT_EQ(Build("\r\n", 0), kOk);
    ASSERT_EQ(PhraseTableOpen(store_.Store(), table_), kOk);
    EXPECT_EQ(table_->baseToken, 256);
}

TEST_F(PhraseFile, MayBeAbsentOrOfAnotherVersion) {
    EXPECT_EQ(PhraseTableOpen(store_.Store(), table_), kOk);
    EXPECT_FALSE(table_);
    // A file too short for a version and one with a different version both count as no table, not
    // as an error.
    for (const Bytes& file : {Bytes{0x00}, Bytes{0x01, 0x08, 0, 0}}) {
        EXPECT_EQ(Open(file), kOk);
        EXPECT_FALSE(table_);
    }
}

TEST_F(PhraseFile, IsRefusedWhenDamaged) {
    const struct {
        const char* fault;
        size_t position;
        uint8_t value;
    } cases[] = {
        {"more offsets than the file holds", 3, 0x7F},
        {"text longer than it is said to be", 6, 7},
        {"a phrase among the offsets", 40, 4},
        {"descending offsets", 42, 5},
        {"a phrase past the text", 44, 15},
    };
    // Each case changes one byte of the good file. A 5 at position 42, for instance, puts the
    // second offset below the first, which is 6.
    for (const auto& [fault, position, value] : cases) {
        Bytes file = StoredTable();
        file[position] = value;
        EXPECT_EQ(Open(file), kFsBadFormat) << fault;
        EXPECT_FALSE(table_);
    }
    // The file is cut off one byte before the offsets.
    EXPECT_EQ(Open(ByteSpan(StoredTable()).first(39)), kFsBadFormat);
}

TEST_F(PhraseFile, IsNotBuiltFromMalformedLines) {
    std::string tooMany;
    // The loop includes kMaxPhrases itself and so writes one line too many.
    for (size_t i = 0; i <= kMaxPhrases; ++i) tooMany += "abc\r\n";
    // Two offsets take 4 bytes, so this phrase would end at 65537, more than 16 bits can hold.
    const std::string beyondTheOffsets = std::string(65533, 'x') + "\r\n";
    for (const std::string& lines :
         {""s, "cat\r\nmouse"s, "cat\rmouse\r\n"s, "cat\r"s, tooMany, beyondTheOffsets}) {
        EXPECT_EQ(Build(lines, 0), kFsBadFormat) << lines.substr(0, 20);
    }
    // None of the failed builds may leave a file behind.
    EXPECT_FALSE(FsFileExists(store_.Store(), kPhraseFileName));
}

// Tokens 0x0100 to 0x010B. Bytes from 0x80 on sort first.
const PhraseTable kTable{256, {"\xE9lan", "an", "cat", "catalog", "cats and", "dog"}};

TEST(Phrases, ExpandToNoMoreThanTheLimit) {
    // Each phrase has two tokens, the odd one adding a space: 0x0104 is "cat" and 0x0105 "cat ".
    // 0x010C lies past the table and the last byte has no partner, so both stay as they are.
    const std::string stored = "\x01\x05\x01\x0A\x01\x0C\x01";
    Bytes out = {'>'};
    // The limit counts only what is added: 4 + 3 + 3 = 10 bytes, without the ">" already there.
    EXPECT_TRUE(PhraseTableExpand(AsBytes(stored), 10, out, &kTable));
    EXPECT_EQ(AsText(out), ">cat dog\x01\x0C\x01");
    EXPECT_FALSE(PhraseTableExpand(AsBytes(stored), 9, out, &kTable));

    out.clear();
    EXPECT_TRUE(PhraseTableExpand(AsBytes(stored), 7, out, nullptr));
    EXPECT_EQ(AsText(out), stored);
}

TEST(Phrases, ReplaceTheLongestMatchAtTheStartOfEachWord) {
    // "catalogs" takes "catalog" rather than "cat" and keeps its "s", while the "cat" in "bobcat"
    // does not start a word. A text that already holds a byte pair readable as a token stays
    // unchanged as a whole, or expanding it would give something else.
    for (auto [text, expected] : {
             std::pair{"  cat dog"s, "  \x01\x05\x01\x0A"s},
             {"catalogs cats"s, "\x01\x06s \x01\x04s"s},
             {"cats and\0dog  x"s, "\x01\x08\0\x01\x0B x"s},
             {"\xE9lan"s, "\x01\x00"s},
             {"an bobcat"s, "an bobcat"s},
             {"cat \x01\x04 dog"s, "cat \x01\x04 dog"s},  // Holds a token of its own.
             {"cat x\x01\n"s, "cat x\x01\n"s},
         }) {
        EXPECT_EQ(PhraseTableCompress(text, &kTable), expected.size());
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
