/*
 * Turns found headings into display lines: it cuts numerals, keeps titles sorted and adds extra
 * columns to equal neighbours. The qualifier reads the table once, when it is built, and files the
 * extras by occupation number. DisplayText still compares the titles in the caller's list, so the
 * new texts must be collected apart and written back only after the last call.
 */
#include "phrasectl/occupation/job_titles.h"

#include <algorithm>
#include <unordered_set>

#include "phrasectl/data/field_text.h"

namespace {

// Headings capitalise each word, and so their numerals too.
constexpr std::string_view kNumerals[] = {" I", " Ii", " Iii", " Iv", " V", " Vi"};

constexpr std::string_view kNumberField = "Number";
constexpr std::string_view kExtraFields[] = {"Extra1", "Extra2", "Extra3", "Extra4"};
constexpr std::string_view kAllLiveRows = "";

std::string ExtrasOfRow(const DbTable& table, DbCursor& row) {
    std::string extras;
    for (const std::string_view name : kExtraFields) {
        const DbField* field = table.Field(name);
        const std::string value = field ? Trimmed(row.Text(*field)) : "";
        if (!value.empty()) extras += " (" + value + ")";
    }
    // Checked once after the columns are read; on an error the extras gathered so far are dropped,
    // not shown in part.
    return row.Error() == DbError::kNone ? extras : "";
}

}  // namespace

std::string WithoutNumeral(std::string_view heading) {
    // The blank in each numeral makes their order harmless: "Clerk Iii" ends with neither " I" nor
    // " Ii", only with " Iii", and becomes "Clerk".
    for (const std::string_view numeral : kNumerals) {
        if (heading.ends_with(numeral))
            return std::string(heading.substr(0, heading.size() - numeral.size()));
    }
    return std::string(heading);
}

void InsertSorted(std::vector<FoundTitle>& titles, FoundTitle title) {
    const auto place = std::ranges::lower_bound(titles, title.title, {}, &FoundTitle::title);
    titles.insert(place, std::move(title));
}

TitleQualifier::TitleQualifier(const std::vector<FoundTitle>& titles, DbTable& occupations)
    : titles_(titles) {
    ReadExtras(occupations);
}

std::string TitleQualifier::DisplayText(size_t index) const {
    const auto& [title, number] = titles_[index];
    const auto extras = extrasOfNumber_.find(number);
    const bool qualified = extras != extrasOfNumber_.end() && EqualsNeighbour(index);
    return qualified ? title + extras->second : title;
}

bool TitleQualifier::EqualsNeighbour(size_t index) const {
    const std::string& title = titles_[index].title;
    return (index > 0 && titles_[index - 1].title == title) ||
           (index + 1 < titles_.size() && titles_[index + 1].title == title);
}

// An occupation may have several rows; the first one counts.
void TitleQualifier::ReadExtras(DbTable& occupations) {
    const DbField* numberField = occupations.Field(kNumberField);
    if (!numberField || !numberField->IsNumber()) return;

    std::unordered_set<uint32_t> wanted;
    for (size_t i = 0; i < titles_.size(); ++i) {
        if (EqualsNeighbour(i)) wanted.insert(titles_[i].number);
    }
    // The pass ends as soon as each wanted number has had its row, and reads nothing when no
    // neighbours are equal.
    for (DbCursor rows(occupations, kAllLiveRows); !wanted.empty() && rows.Next();) {
        const uint32_t number = LeadingNumber(rows.Text(*numberField));
        // erase returns 1 only the first time a number turns up, so its later rows cannot
        // overwrite the extras.
        if (wanted.erase(number)) extrasOfNumber_[number] = ExtrasOfRow(occupations, rows);
    }
}
