#include "phrasectl/data/phrase_query.h"

#include "dbase/db_query.h"
#include "phrasectl/data/field_text.h"

namespace {

PhraseQuery ByKey(const CPhraseMenuItem& item) {
    return {item.ZEMDatabas, "Type = " + DbLiteral(item.ZEMKey)};
}

// The sixth to fourth digits from the end of an occupation number rate the occupation on three
// scales. A general phrase names the highest rating on each that it still suits.
PhraseQuery ByKeyAndRatings(const CPhraseMenuItem& item, uint32_t occupation) {
    constexpr size_t kRatingsFromEnd = 6;
    const std::string number = std::to_string(static_cast<int32_t>(occupation));
    const std::string ratings =
        number.size() < kRatingsFromEnd ? "000" : number.substr(number.size() - kRatingsFromEnd);

    PhraseQuery query = ByKey(item);
    size_t scale = 0;
    for (const std::string field : {"Extra1", "Extra2", "Extra3"})
        query.expression += ".AND." + field + " >= " + DbLiteral(ratings.substr(scale++, 1));
    query.placement = Placement::kShuffled;
    query.seed = occupation;
    return query;
}

PhraseQuery ByOccupation(const CPhraseMenuItem& item, uint32_t occupation, Placement placement) {
    return {item.TWDatabase, NumberQuery("Number", static_cast<int32_t>(occupation)), placement};
}

}  // namespace

std::vector<PhraseQuery> PlanPhraseQueries(const CPhraseMenuData& menu, int section, int title) {
    const SectionType type = menu.TypeOf(section);
    const CPhraseMenuItem* item = type == SectionType::kSubList
                                      ? menu.GetSubListItem(section, title)
                                      : menu.GetSection(section);
    if (!item || (HasFoundTitles(type) && title < 0)) return {};

    const uint32_t occupation = menu.Sticky().GetFoundNumber(section, title);
    switch (type) {
        case SectionType::kOccupation: return {ByOccupation(*item, occupation, Placement::kAtEnd)};
        case SectionType::kMixed:
            return {ByKeyAndRatings(*item, occupation),
                    ByOccupation(*item, occupation, Placement::kInterleaved)};
        default: return {ByKey(*item)};
    }
}
