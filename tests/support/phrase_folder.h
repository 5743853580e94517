// A phrase database in a scratch folder, for the tests and benchmarks of the control.
#pragma once

#include <string>
#include <vector>

#include "phrasectl/data/sticky_menu_data.h"
#include "support/temp_dir.h"
#include "tablewriter/table_writer.h"

inline constexpr char kPhraseTable[] = "Phrases";
inline constexpr char kOccupationTable[] = "Jobs";

struct SectionRow {
    int context = 1;
    int location = 0;
    std::string text;
    std::string key;
    std::string table = kPhraseTable;
    std::string label;  // Of the job-title box.
    std::string title;  // The full-text title; with one, the section has job titles.
    std::string occupations = kOccupationTable;
    std::string link;
    bool columns = false;
};

struct SubListRow {
    int context = 1;
    int section = 0;
    int location = 0;
    std::string text;
    std::string key;
    bool columns = false;
};

// Starts with English texts for every context, and nothing else. Add rows, then Write.
class PhraseFolder {
public:
    PhraseFolder();

    PhraseFolder& AddText(int context, int key, const std::string& text);
    PhraseFolder& AddSection(const SectionRow& row);
    PhraseFolder& AddEntry(const SubListRow& row);
    // Memos are given plain, and stored enciphered. `ratings` are the three digits Extra1 to
    // Extra3.
    PhraseFolder& AddPhrases(const std::string& key, const std::string& memo,
                             const std::string& ratings = "999");
    PhraseFolder& AddOccupation(int number, const std::string& memo,
                                const std::vector<std::string>& extras = {});
    // Context 1 with the sections of `sample`, its sub-context 102, and their phrases.
    PhraseFolder& AddSample();

    // Writes all five tables.
    void Write() const;
    // Writes a phrase table that is not enciphered, with one row of key "KEY" for each memo.
    void WritePlainTable(const std::string& name, const std::vector<std::string>& memos) const;

    // Ends with a backslash.
    const std::string& Path() const { return folder_.Path(); }
    // The same folder by way of its parent, as a table name would reach it from outside.
    std::string Detour() const;

private:
    TempDir folder_;
    TableWriter texts_;
    TableWriter sections_;
    TableWriter subLists_;
    TableWriter phrases_;
    TableWriter occupations_;
};

namespace sample {

// One section of each type, and one in columns. Job titles come from the title "Jobs", which the
// fixture does not write.
enum Section { kSkills, kDuties, kAchievements, kInterests, kReferences, kLanguages, kCount };

inline constexpr int kBaker = 526381010;
inline constexpr int kCook = 313361014;

// The row of kDuties, which finds job titles and lists the occupations' own phrases.
inline SectionRow DutiesRow() {
    return {.location = kDuties, .text = "Duties", .label = "Job title:", .title = "Jobs"};
}

}  // namespace sample

// The `Phrase` of every row of the table at `path`, as stored.
std::vector<std::string> StoredPhrases(const std::string& path);

// While it lives, the control's state files go to a scratch folder.
class StateFolder {
public:
    StateFolder();
    ~StateFolder();

    const std::string& Path() const { return folder_.Path(); }
    std::vector<std::string> Files() const { return ListFolder(folder_.Path()); }
    std::string PathOf(int context) const;

    // Empty when the context has no file.
    CStickyMenuData Load(int context) const;
    // Makes it seem that "Find Occupation" found `titles` in an earlier run.
    void RememberTitles(int context, int section, const std::vector<FoundTitle>& titles) const;

private:
    TempDir folder_;
    std::string previous_;
};
