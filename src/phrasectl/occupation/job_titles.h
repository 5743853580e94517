// Makes the lines of the job-title box from the headings that a search found.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dbase/db_table.h"
#include "phrasectl/data/sticky_menu_data.h"

// Without the roman numeral that tells the grades of one job apart, as in "Clerk Ii".
std::string WithoutNumeral(std::string_view heading);

// Keeps `titles` in ascending byte order; the new one goes before those equal to it.
void InsertSorted(std::vector<FoundTitle>& titles, FoundTitle title);

// Tells neighbours with the same title apart by the extra columns of the occupation table.
class TitleQualifier {
public:
    // Reads all that is needed in one pass over `occupations`. `titles` must outlive the object.
    TitleQualifier(const std::vector<FoundTitle>& titles, DbTable& occupations);

    // As in "Clerk (banking) (night shift)". The plain title when it needs no extras, or when its
    // row is missing or cannot be read.
    std::string DisplayText(size_t index) const;

private:
    bool EqualsNeighbour(size_t index) const;
    void ReadExtras(DbTable& occupations);

    const std::vector<FoundTitle>& titles_;
    std::unordered_map<uint32_t, std::string> extrasOfNumber_;
};
