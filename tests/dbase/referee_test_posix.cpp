// Perl's XBase module is the referee: we read what it writes, and it reads what we write.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dbase/db_table.h"
#include "support/temp_dir.h"
#include "tablewriter/table_writer.h"

namespace {

// Runs `script` with the table's path in $path, and returns what it prints.
std::string Perl(const std::string& path, const std::string& script) {
    WriteWholeFile(path + ".pl", AsBytes("use XBase; my $path = '" + path + "';" + script));
    EXPECT_EQ(std::system(("perl " + path + ".pl >" + path + ".out").c_str()), 0);
    return std::string(AsText(ReadWholeFile(path + ".out")));
}

// Both dump the live rows as "key=memo;".
std::string DumpByPerl(const std::string& path) {
    return Perl(path, R"(
        my $rows = (XBase->new("$path.dbf") or die XBase->errstr)->prepare_select('KEY', 'PHRASE');
        while (my ($key, $phrase) = $rows->fetch) { print "$key=$phrase;" })");
}

std::string DumpByUs(const std::string& path) {
    DbTable table;
    EXPECT_EQ(table.Open(path), DbError::kNone);
    std::string dump;
    for (DbCursor rows(table, ""); rows.Next();) {
        dump += DbUnpadded(rows.Text(*table.Field("Key")));
        dump += "=" + rows.Text(*table.Field("Phrase")) + ";";
    }
    return dump;
}

// Around the sizes at which a memo of either format needs a second block. Not 511: XBase misses two
// end marks that lie in different blocks, also in its own files.
constexpr size_t kLengths[] = {0, 1, 503, 504, 505, 510, 512, 3000};

void WriteByPerl(const std::string& path, const std::string& version) {
    std::string lengths;
    for (const size_t length : kLengths) lengths += std::to_string(length) + ",";
    Perl(path, "my $version = " + version + "; my @lengths = (" + lengths + ");" + R"(
        my $table = XBase->create(name => "$path.dbf", version => $version,
            field_names => ['KEY', 'PHRASE'], field_types => ['C', 'M'],
            field_lengths => [6, 10], field_decimals => [undef, undef]) or die XBase->errstr;
        my $row = 0;
        $table->set_record($row++, "k$_", "\xE9" x $_) for (@lengths, 7);
        $table->delete_record($row - 1);)");
}

TEST(XBaseReferee, WeReadItsTablesAndItReadsWhatWeRewrote) {
    for (const char* version : {"0x8b", "0x83"}) {
        SCOPED_TRACE(version);
        const TempDir folder;
        const std::string path = folder.File("perl");
        WriteByPerl(path, version);
        std::string written;
        for (const size_t length : kLengths)
            written += "k" + std::to_string(length) + "=" + std::string(length, '\xE9') + ";";
        ASSERT_EQ(DumpByUs(path), written);

        // Each row takes the length of the next, so that memos grow, shrink, appear and vanish.
        DbTable table;
        ASSERT_EQ(table.Open(path, DbAccess::kReadWrite), DbError::kNone);
        std::string rewritten;
        size_t row = 0;
        for (DbCursor rows(table, ""); rows.Next();) {
            const std::string key(1, static_cast<char>('a' + row));
            const std::string text(kLengths[++row % std::size(kLengths)], key[0]);
            EXPECT_TRUE(rows.SetText(*table.Field("Key"), key));
            EXPECT_TRUE(rows.SetText(*table.Field("Phrase"), text));
            rewritten += key + "=" + text + ";";
        }
        EXPECT_EQ(DumpByPerl(path), rewritten);

        // It appends behind the memos that we moved, not over them.
        Perl(path, R"(my $table = XBase->new("$path.dbf");
                      $table->set_record($table->last_record + 1, 'new', 'appended');)");
        EXPECT_EQ(DumpByUs(path), rewritten + "new=appended;");
    }
}

TEST(XBaseReferee, ItReadsOurTableWriter) {
    const TempDir folder;
    const std::string longText(700, 'x');
    TableWriter({CharacterColumn("Key", 4), NumericColumn("Number"), MemoColumn("Phrase")})
        .Row({"a", "1", longText})
        .DeletedRow({"b", "2", "gone"})
        .Row({"c", "3", "two\nlines"})
        .Write(folder.File("ours"));
    EXPECT_EQ(DumpByPerl(folder.File("ours")), "a=" + longText + ";c=two\nlines;");
}

}  // namespace
