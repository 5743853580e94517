/*
 * Writes the interface texts, a two-level menu and the phrases behind it as database tables. The
 * menu's levels are tied together by position: a section's index in the list made by
 * WritePhraseTables is its Location, the PrimaryLoc of its sub-list entries and the target of
 * links. Phrases are tied to the menu by name, as KeyOf puts into the menu the name that
 * GeneralPhrases stores as the Type. Records therefore have to keep their order and names across
 * all tables.
 */
#include "phrase_tables.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "tablewriter/table_writer.h"
#include "titles.h"

namespace {

constexpr char kEveryContext[] = "0";
constexpr char kContext[] = "1";
// Used both as a file name and as the table name in the menu's rows, so the two agree; the same
// goes for kOccupationTable.
constexpr char kGeneralTable[] = "General";
constexpr char kOccupationTable[] = "JobPhr";
constexpr uint8_t kTextWidth = 40;

TableColumn TextColumn(const char* name) { return CharacterColumn(name, kTextWidth); }

std::string Lines(const std::vector<std::string>& phrases) {
    std::string text;
    for (const std::string& phrase : phrases) text += (text.empty() ? "" : "\n") + phrase;
    return text;
}

// The records of the menu itself when `section` is empty, else those of that section's sub-list.
Records EntriesOf(const Records& phrases, const std::string& section) {
    // Entries keep the order of the sample data, which decides their Location in the menu.
    Records entries;
    std::copy_if(phrases.begin(), phrases.end(), std::back_inserter(entries),
                 [&](const Record& record) { return record.Get("section") == section; });
    return entries;
}

// A record's general phrases are stored under its name.
std::string KeyOf(const Record& record) {
    // A record without phrases gets an empty key, since GeneralPhrases writes no rows for it.
    return record.Get("phrase").empty() && record.Get("graded").empty() ? "" : record.name;
}

std::string MultiColumnOf(const Record& record) {
    return record.Get("columns") == "several" ? "1" : "0";
}

// Gives the target's index, which equals the Location that WriteSections counts up: a link to the
// third section is "2". A name that matches no section throws rather than leaving a dead link.
std::string LinkOf(const Record& section, const Records& sections) {
    const std::string link = section.Get("link");
    if (link.empty()) return "";
    for (size_t i = 0; i < sections.size(); ++i)
        if (sections[i].name == link) return std::to_string(i);
    throw std::runtime_error("no such section: " + link);
}

void WriteInterfaceTexts(const Record& texts, const std::string& path) {
    TableWriter table(
        {NumericColumn("Context"), NumericColumn("StringID"), MemoColumn("StringText")});
    for (const auto& [id, text] : texts.lines) table.Row({kEveryContext, id, text});
    table.Write(path);
}

void WriteSections(const Records& sections, const std::string& path) {
    // Names such as "MultiColum" are cut because dBASE allows field names of 10 characters at
    // most. Rows are filled by position, so their values have to follow this order.
    TableWriter table({NumericColumn("Context"), NumericColumn("Location"), TextColumn("Text"),
                       NumericColumn("MultiColum"), TextColumn("SecondaryL"), TextColumn("ZEMKey"),
                       TextColumn("ZEMDatabas"), TextColumn("TWDatabase"), TextColumn("TWSearchDa"),
                       NumericColumn("Link")});
    int location = 0;
    for (const Record& section : sections) {
        // A section that searches occupations gets a fixed label and names both the phrase table
        // and the title to search; for others these two columns stay empty.
        const bool searches = section.Get("kind") == "occupation";
        table.Row({kContext, std::to_string(location++), section.name, MultiColumnOf(section),
                   searches ? "&Job title:" : section.Get("label"), KeyOf(section), kGeneralTable,
                   searches ? kOccupationTable : "", searches ? kJobTitlesName : "",
                   LinkOf(section, sections)});
    }
    table.Write(path);
}

void WriteSubLists(const Records& sections, const Records& phrases, const std::string& path) {
    TableWriter table({NumericColumn("Context"), NumericColumn("PrimaryLoc"),
                       NumericColumn("Location"), TextColumn("Text"), NumericColumn("MultiColum"),
                       TextColumn("ZEMKey"), TextColumn("ZEMDatabas")});
    for (size_t section = 0; section < sections.size(); ++section) {
        // Location starts again at 0 in each section, so an entry is identified only together with
        // its PrimaryLoc. A section without entries adds no rows.
        int location = 0;
        for (const Record& entry : EntriesOf(phrases, sections[section].name)) {
            table.Row({kContext, std::to_string(section), std::to_string(location++), entry.name,
                       MultiColumnOf(entry), KeyOf(entry), kGeneralTable});
        }
    }
    table.Write(path);
}

// Also removes the table that the control made from an earlier plain one.
void WritePlain(const TableWriter& table, const std::string& path) {
    // The result of the removal below is ignored, because on a first run there is nothing to
    // remove.
    table.Write(path + "__");
    for (const char* extension : {".dbf", ".dbt"}) std::remove((path + extension).c_str());
}

TableWriter GeneralPhrases(const Records& phrases) {
    TableWriter table({TextColumn("Type"), MemoColumn("Phrase"), CharacterColumn("Extra1", 1),
                       CharacterColumn("Extra2", 1), CharacterColumn("Extra3", 1)});
    for (const Record& record : phrases) {
        for (const std::string& phrase : record.All("phrase")) table.Row({record.name, phrase});
        for (const std::string& graded : record.All("graded")) {
            // "352 Works well" becomes the phrase "Works well" with "3", "5" and "2" in the extra
            // columns. A first word of fewer than three characters makes at() throw.
            const auto [digits, phrase] = SplitFirstWord(graded);
            table.Row({record.name, phrase, {digits.at(0)}, {digits.at(1)}, {digits.at(2)}});
        }
    }
    return table;
}

// The industry tells occupations of the same name apart.
TableWriter OccupationPhrases(const Records& occupations) {
    TableWriter table({NumericColumn("Number"), MemoColumn("Phrase"), TextColumn("Extra1"),
                       TextColumn("Extra2"), TextColumn("Extra3"), TextColumn("Extra4")});
    // All phrases of an occupation share one row, separated by line breaks, whereas the general
    // table has a row for each phrase.
    for (const Record& job : occupations)
        table.Row({job.Get("number"), Lines(job.All("phrase")), job.Get("industry")});
    return table;
}

}  // namespace

void WritePhraseTables(const SampleData& data, const std::string& folder) {
    // Both menu tables get this same list, as their section numbers are indices into it.
    const Records sections = EntriesOf(data.phrases, "");
    // Only the first record is used; at() throws if there is none.
    WriteInterfaceTexts(data.interfaceTexts.at(0), folder + "ZemDat01");
    WriteSections(sections, folder + "ZemDat02");
    WriteSubLists(sections, data.phrases, folder + "ZemDat03");
    WritePlain(GeneralPhrases(data.phrases), folder + kGeneralTable);
    WritePlain(OccupationPhrases(data.occupations), folder + kOccupationTable);
}
