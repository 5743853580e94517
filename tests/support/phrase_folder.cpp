#include "support/phrase_folder.h"

#include <windows.h>

#include "dbase/db_table.h"
#include "phrasectl/data/cipher.h"
#include "phrasectl/data/state_file.h"

using std::to_string;

namespace {

constexpr const char* kEnglishTexts[] = {
    "Insert Phrases",
    "Section:",
    "&Find",
    "&Insert",
    "&Close",
    "Drag this phrase into your text",
    "None",
    "Find more...",
    "Find Occupation",
    "Key words that describe the job:",
    "&Example",
    "Cancel",
    "&Search",
    "Please type some key words.",
    "No key words",
    "No occupation matches these key words.",
    "Nothing found",
    "Try: school teacher",
    "Example",
    "Searching the occupations...",
    "Grouping the job titles...",
    "The phrase database cannot be read.",
};

TableWriter NewPhraseTable() {
    return TableWriter({CharacterColumn("Type", 12), CharacterColumn("Extra1", 1),
                        CharacterColumn("Extra2", 1), CharacterColumn("Extra3", 1),
                        MemoColumn("Phrase")});
}

PhraseStateFile StateFileOf(int context) { return PhraseStateFile("Folio60Stub", context); }

// Wide enough for a full path, which a test may give in place of a name.
constexpr int kNameWidth = 120;

}  // namespace

PhraseFolder::PhraseFolder()
    : texts_({NumericColumn("Context"), NumericColumn("StringID"), MemoColumn("StringText")}),
      sections_({NumericColumn("Context"), NumericColumn("Location"), CharacterColumn("Text", 40),
                 NumericColumn("MultiColum"), CharacterColumn("SecondaryL", 20),
                 CharacterColumn("ZEMKey", 12), CharacterColumn("ZEMDatabas", kNameWidth),
                 CharacterColumn("TWDatabase", kNameWidth),
                 CharacterColumn("TWSearchDa", kNameWidth), NumericColumn("Link")}),
      subLists_({NumericColumn("Context"), NumericColumn("PrimaryLoc"), NumericColumn("Location"),
                 CharacterColumn("Text", 40), NumericColumn("MultiColum"),
                 CharacterColumn("ZEMKey", 12), CharacterColumn("ZEMDatabas", 12)}),
      phrases_(NewPhraseTable()),
      occupations_({NumericColumn("Number"), MemoColumn("Phrase"), CharacterColumn("Extra1", 30),
                    CharacterColumn("Extra2", 30), CharacterColumn("Extra3", 30),
                    CharacterColumn("Extra4", 30)}) {
    for (int key = 0; key < std::ssize(kEnglishTexts); ++key) AddText(0, key, kEnglishTexts[key]);
}

PhraseFolder& PhraseFolder::AddText(int context, int key, const std::string& text) {
    texts_.Row({to_string(context), to_string(key), text});
    return *this;
}

PhraseFolder& PhraseFolder::AddSection(const SectionRow& row) {
    sections_.Row({to_string(row.context), to_string(row.location), row.text,
                   to_string(row.columns), row.label, row.key, row.table, row.occupations,
                   row.title, row.link});
    return *this;
}

PhraseFolder& PhraseFolder::AddEntry(const SubListRow& row) {
    subLists_.Row({to_string(row.context), to_string(row.section), to_string(row.location),
                   row.text, to_string(row.columns), row.key, kPhraseTable});
    return *this;
}

PhraseFolder& PhraseFolder::AddPhrases(const std::string& key, const std::string& memo,
                                       const std::string& ratings) {
    phrases_.Row({key, ratings.substr(0, 1), ratings.substr(1, 1), ratings.substr(2, 1),
                  PhraseCipherEncode(memo)});
    return *this;
}

PhraseFolder& PhraseFolder::AddOccupation(int number, const std::string& memo,
                                          const std::vector<std::string>& extras) {
    std::vector<std::string> values{to_string(number), PhraseCipherEncode(memo)};
    values.insert(values.end(), extras.begin(), extras.end());
    occupations_.Row(values);
    return *this;
}

PhraseFolder& PhraseFolder::AddSample() {
    using namespace sample;
    AddSection({.location = kSkills, .text = "&Skills", .key = "SKILL"});
    AddSection(DutiesRow());
    AddSection({.location = kAchievements,
                .text = "Achievements",
                .key = "FEAT",
                .label = "Position:",
                .title = "Jobs"});
    AddSection({.location = kInterests, .text = "Interests", .label = "Kind:"});
    AddEntry({.section = kInterests, .location = 0, .text = "Men's &clubs", .key = "Men's"});
    AddEntry(
        {.section = kInterests, .location = 2, .text = "Sports", .key = "SPORT", .columns = true});
    AddSection({.location = kReferences, .text = "References", .key = "REF", .link = "1"});
    AddSection({.location = kLanguages, .text = "Languages", .key = "LANG", .columns = true});
    AddSection({.context = 102, .text = "This job", .label = "Job title:", .title = "Jobs"});

    AddPhrases("SKILL", "%1 learns quickly\nWorks well in a team!");
    AddPhrases("SKILL", "Punctual");
    AddPhrases("FEAT", "Cut costs by a tenth");
    AddPhrases("FEAT", "Led a large staff", "111");
    AddPhrases("Men's", "Sings in a choir");
    AddPhrases("SPORT", "Rowing\nTennis");
    AddPhrases("REF", "References on request");
    AddPhrases("LANG", "Dutch\nFrench\nWelsh");
    AddOccupation(kBaker, "Baked bread\nDecorated cakes");
    return AddOccupation(kCook, "Planned menus");
}

std::string PhraseFolder::Detour() const {
    const std::string& path = Path();
    const size_t name = path.find_last_of('\\', path.size() - 2) + 1;
    return "..\\" + path.substr(name);
}

void PhraseFolder::Write() const {
    texts_.Write(Path() + "ZemDat01");
    sections_.Write(Path() + "ZemDat02");
    subLists_.Write(Path() + "ZemDat03");
    phrases_.Write(Path() + kPhraseTable);
    occupations_.Write(Path() + kOccupationTable);
}

void PhraseFolder::WritePlainTable(const std::string& name,
                                   const std::vector<std::string>& memos) const {
    TableWriter table = NewPhraseTable();
    for (const std::string& memo : memos) table.Row({"KEY", "9", "9", "9", memo});
    table.Write(Path() + name);
}

std::vector<std::string> StoredPhrases(const std::string& path) {
    std::vector<std::string> phrases;
    DbTable table;
    if (table.Open(path) != DbError::kNone) return phrases;
    for (DbCursor rows(table); rows.Next();) phrases.push_back(rows.Text(*table.Field("Phrase")));
    return phrases;
}

StateFolder::StateFolder() {
    char previous[MAX_PATH];
    previous_.assign(previous, GetTempPathA(MAX_PATH, previous));
    SetEnvironmentVariableA("TMP", folder_.Path().c_str());
}

StateFolder::~StateFolder() { SetEnvironmentVariableA("TMP", previous_.c_str()); }

std::string StateFolder::PathOf(int context) const { return StateFileOf(context).Path(); }

CStickyMenuData StateFolder::Load(int context) const {
    CStickyMenuData data;
    StateFileOf(context).Load(data);
    return data;
}

void StateFolder::RememberTitles(int context, int section,
                                 const std::vector<FoundTitle>& titles) const {
    CStickyMenuData data = Load(context);
    data.GrowTo(section + 1);
    data.SetFoundTitles(section, titles);
    StateFileOf(context).Save(data);
}
