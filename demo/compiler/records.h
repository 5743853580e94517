// The form of the sample data: records that open with "[Name]" and hold lines of "key: value".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Record {
    std::string name;
    std::vector<std::pair<std::string, std::string>> lines;

    // Every value under `key`, in order.
    std::vector<std::string> All(std::string_view key) const;
    // The first of them, or "".
    std::string Get(std::string_view key) const;
};

using Records = std::vector<Record>;

struct SampleData {
    Records occupations, industries, glossary, help, phrases, interfaceTexts;
};

// Throws std::runtime_error for a missing file or a line that is not understood.
SampleData ReadSampleData(const std::string& folder);

// "first rest of it" as its first word and the rest.
std::pair<std::string, std::string> SplitFirstWord(std::string_view text);
