#include "phrasectl/data/named_table.h"

#include "phrasectl/data/table_draft.h"

DbError OpenNamedTable(DbTable& table, const std::string& folder, const std::string& name) {
    if (!StaysInFolder(name)) return DbError::kCannotOpenTable;
    return table.Open(folder + name);
}
