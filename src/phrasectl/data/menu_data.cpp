#include "phrasectl/data/menu_data.h"

namespace {

const CPhraseMenuItem* Find(const CPhraseMenuData::Items& items, int index) {
    const auto found = items.find(index);
    return found == items.end() ? nullptr : &found->second;
}

}  // namespace

void CPhraseMenuData::Clear() {
    sectionCount_ = 0;
    sections_.clear();
    subLists_.clear();
}

bool CPhraseMenuData::SetSectionCount(int count) {
    if (!sticky_.SetSectionCount(count)) return false;
    Clear();
    sectionCount_ = count;
    return true;
}

bool CPhraseMenuData::SetSection(int section, const CPhraseMenuItem& item) {
    if (!IsSectionIndex(section)) return false;
    sections_[section] = item;
    return true;
}

const CPhraseMenuItem* CPhraseMenuData::GetSection(int section) const {
    return Find(sections_, section);
}

bool CPhraseMenuData::SetSubListSize(int section, int size) {
    if (!IsSectionIndex(section) || size < 0) return false;
    subLists_[section] = {.size = size};
    return true;
}

int CPhraseMenuData::GetSubListSize(int section) const {
    return IsSectionIndex(section) ? SubListOf(section).size : -1;
}

bool CPhraseMenuData::SetSubListItem(int section, int entry, const CPhraseMenuItem& item) {
    if (entry < 0 || entry >= GetSubListSize(section)) return false;
    subLists_[section].items[entry] = item;
    return true;
}

const CPhraseMenuItem* CPhraseMenuData::GetSubListItem(int section, int entry) const {
    return Find(SubList(section), entry);
}

const CPhraseMenuData::Items& CPhraseMenuData::SubList(int section) const {
    return SubListOf(section).items;
}

SectionType CPhraseMenuData::TypeOf(int section) const {
    if (!SubList(section).empty()) return SectionType::kSubList;
    const CPhraseMenuItem* item = GetSection(section);
    if (!item) return SectionType::kPlain;
    if (FindsTitles(section))
        return item->ZEMKey.empty() ? SectionType::kOccupation : SectionType::kMixed;
    return FindsTitles(item->Link) ? SectionType::kLinked : SectionType::kPlain;
}

int CPhraseMenuData::TitleSectionOf(int section) const {
    return TypeOf(section) == SectionType::kLinked ? GetSection(section)->Link : section;
}

const CPhraseMenuData::SparseList& CPhraseMenuData::SubListOf(int section) const {
    static const SparseList kNone;
    const auto found = subLists_.find(section);
    return found == subLists_.end() ? kNone : found->second;
}

bool CPhraseMenuData::FindsTitles(int section) const {
    const CPhraseMenuItem* item = GetSection(section);
    return item && !item->TWSearchDa.empty();
}
