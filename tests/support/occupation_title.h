// Titles for "Find Occupation" to search.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Occupation {
    int32_t number;
    std::string heading;
    std::string description;
};

// Writes an indexed and compressed title with one topic for each occupation.
void WriteOccupationTitle(const std::string& path, const std::vector<Occupation>& occupations);
