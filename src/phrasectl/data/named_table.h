// Opening the phrase and occupation tables that rows of the menu name.
#pragma once

#include <string>

#include "dbase/db_table.h"

// The name comes from a file, so it is held to `folder`, which ends with a backslash, as it is when
// the table is written: a name that leads out of it cannot be opened.
DbError OpenNamedTable(DbTable& table, const std::string& folder, const std::string& name);
