// The sample data as the control's phrase database.
#pragma once

#include <string>

#include "records.h"

// Writes the interface texts, the menu of context 1 and its phrases into `folder`. The phrase
// tables are the plain ones, whose names end in "__": the control enciphers them on first use.
void WritePhraseTables(const SampleData& data, const std::string& folder);
