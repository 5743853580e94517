// What the phrase dialog remembers of one context from run to run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bytes/bytes.h"
#include "phrasectl/data/replace_texts.h"

struct FoundTitle {
    std::string title;
    uint32_t number = 0;  // Of the occupation.
};

// For an index out of range, setters change nothing and answer false, and getters answer -1 for a
// chosen title, else 0 or the empty text.
class CStickyMenuData {
public:
    // Forgets everything but the replace texts; SetSectionCount then makes that many empty
    // sections.
    void Clear();
    bool SetSectionCount(int count);
    // Adds empty sections until there are `count`.
    void GrowTo(int count);
    int GetSectionCount() const { return static_cast<int>(sections_.size()); }

    bool SetCurrentSection(int section);
    int GetCurrentSection() const { return currentSection_; }

    bool SetChosenTitle(int section, int title);
    int GetChosenTitle(int section) const;

    // The job titles that "Find Occupation" found for a section, with their occupation numbers.
    bool SetFoundTitles(int section, const std::vector<FoundTitle>& titles);
    bool SetFoundCount(int section, int count);
    int GetFoundCount(int section) const;
    bool SetFoundTitle(int section, int entry, const std::string& title);
    std::string GetFoundTitle(int section, int entry) const;
    bool SetFoundNumber(int section, int entry, uint32_t number);
    uint32_t GetFoundNumber(int section, int entry) const;

    // Takes the found titles and the chosen one from a section of `source`.
    bool CopySection(int section, const CStickyMenuData& source, int sourceSection);

    void SetKeyWords(const std::string& keyWords) { keyWords_ = keyWords; }
    const std::string& GetKeyWords() const { return keyWords_; }

    void SetReplaceTexts(const ReplaceTexts& texts) { replaceTexts_ = texts; }
    const ReplaceTexts& GetReplaceTexts() const { return replaceTexts_; }

    // The body of a state file.
    Bytes Serialize() const;
    // A damaged body changes nothing and gives false. One of an unknown version clears the data.
    bool Deserialize(ByteReader in);

private:
    struct Section {
        int32_t chosenTitle = 0;
        std::vector<std::string> titles;
        std::vector<uint32_t> numbers;  // As many as titles, unless a file said otherwise.
    };

    static void WriteSection(ByteWriter& out, const Section& section);
    static Section ReadSection(ByteReader& in);

    int32_t currentSection_ = 0;
    std::vector<Section> sections_;
    std::string keyWords_;
    ReplaceTexts replaceTexts_;
};
