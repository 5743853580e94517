// Opening a large phrase table and reading the memos of one key, against SQLite without an index.
#include <sqlite3.h>

#include <memory>
#include <string>

#include "bench.h"
#include "dbase/db_table.h"
#include "support/temp_dir.h"
#include "tablewriter/table_writer.h"

namespace {

constexpr int kRows = 100'000;
constexpr int kKeys = 500;

// The rows of one key lie 500 apart, 200 to a key: KEY123 is at rows 123, 623 and so on up to
// 99,623.
std::string KeyOf(int row) { return "KEY" + std::to_string(row % kKeys); }

std::string PhraseOf(int row) {
    return "Planned and carried out task " + std::to_string(row) +
           " within budget and ahead of time\nTrained new colleagues in its daily routines";
}

// Owns one connection and closes it on destruction. A copy would close it a second time, so
// copying is deleted.
class Sqlite {
public:
    explicit Sqlite(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    Sqlite(const Sqlite&) = delete;
    ~Sqlite() { sqlite3_close(db_); }

    // Returns the total length of the result's first column.
    size_t Run(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        Require(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, sql);
        size_t length = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) length += sqlite3_column_bytes(statement, 0);
        // sqlite3_step ends the loop on an error as well as after the last row. sqlite3_finalize
        // returns that error, so a statement that failed midway is caught here.
        Require(sqlite3_finalize(statement) == SQLITE_OK, sql);
        return length;
    }

private:
    sqlite3* db_ = nullptr;
};

void WriteBoth(const std::string& path) {
    TableWriter table({CharacterColumn("Type", 10), CharacterColumn("Extra1", 1),
                       CharacterColumn("Extra2", 1), CharacterColumn("Extra3", 1),
                       MemoColumn("Phrase")});
    Sqlite sqlite(path + ".db");
    sqlite.Run("CREATE TABLE phrases (type, extra1, extra2, extra3, phrase)");
    // One transaction spans all the inserts; without it SQLite would commit each of the 100,000 on
    // its own.
    sqlite.Run("BEGIN");
    for (int row = 0; row < kRows; ++row) {
        table.Row({KeyOf(row), "1", "2", "3", PhraseOf(row)});
        // The values go into the SQL unescaped, so KeyOf and PhraseOf must not produce an
        // apostrophe.
        sqlite.Run("INSERT INTO phrases VALUES ('" + KeyOf(row) + "', '1', '2', '3', '" +
                   PhraseOf(row) + "')");
    }
    sqlite.Run("COMMIT");
    table.Write(path);
}

size_t ScanOurs(const std::string& path) {
    DbTable table;
    Require(table.Open(path) == DbError::kNone, "opening the table");
    const DbField& phrase = *table.Field("Phrase");
    size_t length = 0;
    for (DbCursor rows(table, "Type = 'KEY123'"); rows.Next();) length += rows.Text(phrase).size();
    return length;
}

size_t ScanSqlite(const std::string& path) {
    // The temporary connection is closed at the end of this statement, so each timed scan includes
    // opening and closing the database, just as ScanOurs opens its table anew.
    return Sqlite(path + ".db").Run("SELECT phrase FROM phrases WHERE type = 'KEY123'");
}

void Run() {
    const TempDir folder;
    const std::string path = folder.File("phrases");
    WriteBoth(path);
    // Total lengths are what is compared; asking for more than 0 keeps two empty results from
    // passing as agreement.
    Require(ScanOurs(path) > 0 && ScanOurs(path) == ScanSqlite(path), "both find the same memos");

    const auto times = MedianMilliseconds({[&] { ScanOurs(path); }, [&] { ScanSqlite(path); }}, 21);
    PrintRow("200 memos out of 100,000 rows, ours", times[0]);
    PrintRow("200 memos out of 100,000 rows, SQLite", times[1]);
    PrintRatio("phrase-scan-vs-sqlite", times[0] / times[1]);
}

const Benchmark kBenchmark("phrase-scan-vs-sqlite", Run);

}  // namespace
