// The sample data as title files.
#pragma once

#include <string>

#include "records.h"

// The title that "Find Occupation" searches.
inline constexpr char kJobTitlesName[] = "Jobs";

// Writes the encyclopedia's four titles and the one above into `folder`.
void WriteTitles(const SampleData& data, const std::string& folder);
