/*
 * Reads the sample data's text files into records and looks up values in them. Lines are checked
 * only for their form: a misspelt key is accepted here and simply goes unfound by All and Get.
 */
#include "records.h"

#include <fstream>
#include <stdexcept>

namespace {

Records ReadRecords(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Records records;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        // Splits at the first ": ", so "task: Note: rest" has the value "Note: rest". A line
        // before the first "[Name]" has no record to join and is rejected.
        const size_t colon = line.find(": ");
        if (line.starts_with('[') && line.ends_with(']'))
            records.push_back({.name = line.substr(1, line.size() - 2)});
        else if (colon != std::string::npos && !records.empty())
            records.back().lines.emplace_back(line.substr(0, colon), line.substr(colon + 2));
        else
            throw std::runtime_error(path + ": not understood: " + line);
    }
    return records;
}

}  // namespace

std::vector<std::string> Record::All(std::string_view key) const {
    std::vector<std::string> values;
    for (const auto& [lineKey, value] : lines)
        if (lineKey == key) values.push_back(value);
    return values;
}

// A missing key and an empty value look the same to the caller.
std::string Record::Get(std::string_view key) const {
    const std::vector<std::string> values = All(key);
    return values.empty() ? "" : values.front();
}

// File names are appended directly, so `folder` has to end in a separator.
SampleData ReadSampleData(const std::string& folder) {
    return {.occupations = ReadRecords(folder + "occupations.txt"),
            .industries = ReadRecords(folder + "industries.txt"),
            .glossary = ReadRecords(folder + "glossary.txt"),
            .help = ReadRecords(folder + "help.txt"),
            .phrases = ReadRecords(folder + "phrases.txt"),
            .interfaceTexts = ReadRecords(folder + "interface.txt")};
}

std::pair<std::string, std::string> SplitFirstWord(std::string_view text) {
    const size_t blank = text.find(' ');
    // Text without a blank is all first word, with an empty rest.
    if (blank == std::string_view::npos) return {std::string(text), ""};
    return {std::string(text.substr(0, blank)), std::string(text.substr(blank + 1))};
}
