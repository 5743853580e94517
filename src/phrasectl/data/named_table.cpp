#include "phrasectl/data/named_table.h"

#include "engine/common/folder_name.h"

DbError OpenNamedTable(DbTable& table, const std::string& folder, const std::string& name) {
    if (!StaysInFolder(name)) return DbError::kCannotOpenTable;
    return table.Open(folder + name);
}
