// An input is a query expression up to a NUL, the table file's size, that file, and the memo file.
#include "dbase/db_table.h"
#include "fuzz/fuzzer.h"
#include "support/temp_dir.h"
#include "tablewriter/table_writer.h"

namespace {

// A memo of each row may be as long as the file, which only makes a large input slow.
constexpr int kMostRows = 50;

Bytes Input(std::string_view expression, ByteSpan table, ByteSpan memos) {
    return ByteWriter().CString(expression).U16(table.size()).Append(table).Append(memos).Release();
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
    TableWriter writer({CharacterColumn("Type", 4), NumericColumn("Number"), MemoColumn("Phrase")});
    writer.Row({"a'b", "12", "one\x1A"}).DeletedRow({"b", "-1.5", "two"}).Row({"c", "", ""});
    Bytes dbase3 = writer.TableFile();
    dbase3[0] = 0x83;
    return {Input("Type = 'a''b'.AND.Number >= -3", writer.TableFile(), writer.MemoFile()),
            Input("", dbase3, writer.MemoFile())};
}

void FuzzOne(ByteSpan input) {
    static const TempDir folder;
    ByteReader in(input);
    const std::string_view expression = in.CString();
    WriteWholeFile(folder.File("t.dbf"), in.Take(in.U16()));
    WriteWholeFile(folder.File("t.dbt"), in.Rest());

    DbTable table;
    if (table.Open(folder.File("t"), DbAccess::kReadWrite) != DbError::kNone) return;
    const DbField* phrase = table.Field("Phrase");
    DbCursor rows(table, expression);
    for (int row = 0; row < kMostRows && rows.Next() && phrase; ++row) {
        const std::string text = rows.Text(*phrase) + std::string(row % 2 ? 600 : 1, 'x');
        if (rows.SetText(*phrase, text) && phrase->IsMemo() && rows.Text(*phrase) != text)
            __builtin_trap();
    }
}
