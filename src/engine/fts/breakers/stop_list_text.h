// Making a stop list from a plain text file.
#pragma once

#include <string_view>

#include "engine/fts/breakers/breaker.h"

// Adds the key of every word that `breaker` finds in the file's lines. Gives 2015 for a missing
// argument, 2030 when the file cannot be opened, or the first failure of reading or breaking.
Status FtsLoadStopListText(StopList* list, std::string_view path, Breaker breaker,
                           const CharTable* charTable);
