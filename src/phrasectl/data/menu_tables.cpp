#include "phrasectl/data/menu_tables.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "dbase/db_table.h"
#include "phrasectl/data/context.h"
#include "phrasectl/data/field_text.h"

namespace {

// The host and the control exchange locations as 16-bit numbers, so none can lie beyond these.
bool IsLocation(int32_t location) { return location >= 0 && location <= SHRT_MAX; }

// The current row of a walk, whose fields are known to exist.
class Row {
public:
    Row(const DbTable& table, DbCursor& cursor) : table_(table), cursor_(cursor) {}

    std::string Raw(const char* field) const { return cursor_.Text(*table_.Field(field)); }
    std::string Text(const char* field) const { return Trimmed(Raw(field)); }
    int32_t Number(const char* field) const { return LeadingNumber(Raw(field)); }

private:
    const DbTable& table_;
    DbCursor& cursor_;
};

template <class Visit>
DbError ForEachRow(const std::string& path, std::initializer_list<const char*> fields,
                   int32_t context, Visit visit) {
    DbTable table;
    if (const DbError error = table.Open(path); error != DbError::kNone) return error;
    if (!std::ranges::all_of(fields, [&](const char* name) { return table.Field(name); }))
        return DbError::kUnknownField;

    DbCursor cursor(table, NumberQuery("Context", context));
    while (cursor.Next()) visit(Row(table, cursor));
    return cursor.Error();
}

CPhraseMenuItem ReadEntry(const Row& row) {
    return {.Text = row.Text("Text"),
            .MultiColum = row.Number("MultiColum") == 1,
            .ZEMDatabas = row.Text("ZEMDatabas"),
            .ZEMKey = row.Text("ZEMKey")};
}

CPhraseMenuItem ReadSection(const Row& row) {
    CPhraseMenuItem item = ReadEntry(row);
    item.SecondaryL = row.Text("SecondaryL");
    item.TWDatabase = row.Text("TWDatabase");
    item.TWSearchDa = row.Text("TWSearchDa");
    if (!row.Text("Link").empty()) item.Link = row.Number("Link");
    return item;
}

int SizeFor(const CPhraseMenuData::Items& items) { return items.rbegin()->first + 1; }

}  // namespace

DbError ReadUiTexts(const std::string& table, int32_t context, UiTexts& texts) {
    UiTexts read;
    const auto readTextsOf = [&](int32_t owner) {
        return ForEachRow(table, {"StringID", "StringText"}, owner, [&](const Row& row) {
            const int32_t key = row.Number("StringID");
            if (key >= 0 && key < std::ssize(read))
                read[key] = Trimmed(ExpandNewlineEscapes(row.Raw("StringText")));
        });
    };
    DbError error = readTextsOf(kNoContext);
    if (error == DbError::kNone && context != kNoContext) error = readTextsOf(context);
    if (error == DbError::kNone) texts = std::move(read);
    return error;
}

DbError ReadSections(const std::string& table, int32_t context, CPhraseMenuData& menu) {
    const auto fields = {"Location",   "Text",       "MultiColum", "SecondaryL", "ZEMKey",
                         "ZEMDatabas", "TWDatabase", "TWSearchDa", "Link"};
    CPhraseMenuData::Items sections;
    const DbError error = ForEachRow(table, fields, context, [&](const Row& row) {
        const int32_t location = row.Number("Location");
        if (IsLocation(location)) sections[location] = ReadSection(row);
    });
    if (error != DbError::kNone || sections.empty()) return error;

    menu.SetSectionCount(SizeFor(sections));
    for (const auto& [location, item] : sections) menu.SetSection(location, item);
    return DbError::kNone;
}

DbError ReadSubLists(const std::string& table, int32_t context, CPhraseMenuData& menu) {
    const auto fields = {"PrimaryLoc", "Location", "Text", "MultiColum", "ZEMKey", "ZEMDatabas"};
    std::map<int, CPhraseMenuData::Items> subLists;
    const DbError error = ForEachRow(table, fields, context, [&](const Row& row) {
        const int32_t location = row.Number("Location");
        if (IsLocation(location)) subLists[row.Number("PrimaryLoc")][location] = ReadEntry(row);
    });
    if (error != DbError::kNone) return error;

    for (const auto& [section, entries] : subLists) {
        menu.SetSubListSize(section, SizeFor(entries));
        for (const auto& [location, item] : entries) menu.SetSubListItem(section, location, item);
    }
    return DbError::kNone;
}
