// The phrase menu of one context: its sections, their sub-lists, and what the user chose there.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "phrasectl/data/sticky_menu_data.h"

// A section or a sub-list entry. The members are named after the fields of the menu tables.
struct CPhraseMenuItem {
    std::string Text;
    bool MultiColum = false;  // The phrases are listed in columns.
    std::string SecondaryL;   // Label of the job-title box.
    std::string ZEMDatabas;   // Phrase table.
    std::string ZEMKey;       // The `Type` of the item's rows in the phrase table.
    std::string TWDatabase;   // Occupation table.
    std::string TWSearchDa;   // Title that "Find Occupation" searches, without extension.
    int32_t Link = -1;        // The section whose job titles this one uses.
};

// What stands in a section's job-title box, and where its phrases come from.
enum class SectionType {
    kPlain = 0,       // No box; phrases by key.
    kOccupation = 1,  // Found job titles; the phrases of the occupation.
    kMixed = 2,       // Found job titles; those, among phrases by key that suit the occupation.
    kSubList = 3,     // The sub-list; phrases by the entry's key.
    kLinked = 4,      // Another section's job titles; phrases by key.
};

constexpr bool HasFoundTitles(SectionType type) {
    return type != SectionType::kPlain && type != SectionType::kSubList;
}

// Sections and sub-lists may have gaps, which take no memory. For an index out of range setters
// answer false; getters answer null there, and for a gap.
class CPhraseMenuData {
public:
    using Items = std::map<int, CPhraseMenuItem>;

    // Removes the sections, but keeps the sticky data.
    void Clear();
    // Makes `count` gaps, and resets the sticky data to that many sections.
    bool SetSectionCount(int count);
    int GetSectionCount() const { return sectionCount_; }

    bool SetSection(int section, const CPhraseMenuItem& item);
    const CPhraseMenuItem* GetSection(int section) const;
    const Items& Sections() const { return sections_; }

    // Replaces the section's sub-list by `size` gaps.
    bool SetSubListSize(int section, int size);
    // 0 without a sub-list, -1 for a section out of range.
    int GetSubListSize(int section) const;
    bool SetSubListItem(int section, int entry, const CPhraseMenuItem& item);
    const CPhraseMenuItem* GetSubListItem(int section, int entry) const;
    const Items& SubList(int section) const;

    // A link counts only when it leads to a section that can find job titles.
    SectionType TypeOf(int section) const;
    // The section under which the job titles of `section` are kept: itself, unless it is linked.
    int TitleSectionOf(int section) const;

    CStickyMenuData& Sticky() { return sticky_; }
    const CStickyMenuData& Sticky() const { return sticky_; }

private:
    struct SparseList {
        int size = 0;
        Items items;
    };

    bool IsSectionIndex(int section) const { return section >= 0 && section < sectionCount_; }
    const SparseList& SubListOf(int section) const;
    bool FindsTitles(int section) const;

    int sectionCount_ = 0;
    Items sections_;
    std::map<int, SparseList> subLists_;
    CStickyMenuData sticky_;
};
