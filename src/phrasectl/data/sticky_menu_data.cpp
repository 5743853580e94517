#include "phrasectl/data/sticky_menu_data.h"

namespace {

// Null when `index` is out of range.
template <class Vector>
auto* At(Vector& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

template <class Value>
bool Assign(Value* target, const Value& value) {
    if (target) *target = value;
    return target != nullptr;
}

}  // namespace

void CStickyMenuData::Clear() {
    currentSection_ = 0;
    sections_.clear();
    keyWords_.clear();
}

bool CStickyMenuData::SetSectionCount(int count) {
    if (count < 0) return false;
    Clear();
    GrowTo(count);
    return true;
}

void CStickyMenuData::GrowTo(int count) { sections_.resize(std::max(count, GetSectionCount())); }

bool CStickyMenuData::SetCurrentSection(int section) {
    if (!At(sections_, section)) return false;
    currentSection_ = section;
    return true;
}

bool CStickyMenuData::SetChosenTitle(int section, int title) {
    Section* found = At(sections_, section);
    return found && Assign(&found->chosenTitle, title);
}

int CStickyMenuData::GetChosenTitle(int section) const {
    const Section* found = At(sections_, section);
    return found ? found->chosenTitle : -1;
}

bool CStickyMenuData::SetFoundTitles(int section, const std::vector<FoundTitle>& titles) {
    if (!SetFoundCount(section, std::ssize(titles))) return false;
    for (int i = 0; i < std::ssize(titles); ++i) {
        SetFoundTitle(section, i, titles[i].title);
        SetFoundNumber(section, i, titles[i].number);
    }
    return true;
}

bool CStickyMenuData::SetFoundCount(int section, int count) {
    Section* found = At(sections_, section);
    if (!found || count < 0) return false;
    found->titles.resize(count);
    found->numbers.resize(count);
    return true;
}

int CStickyMenuData::GetFoundCount(int section) const {
    const Section* found = At(sections_, section);
    return found ? static_cast<int>(found->titles.size()) : 0;
}

bool CStickyMenuData::SetFoundTitle(int section, int entry, const std::string& title) {
    Section* found = At(sections_, section);
    return found && Assign(At(found->titles, entry), title);
}

std::string CStickyMenuData::GetFoundTitle(int section, int entry) const {
    const Section* found = At(sections_, section);
    const std::string* title = found ? At(found->titles, entry) : nullptr;
    return title ? *title : std::string();
}

bool CStickyMenuData::SetFoundNumber(int section, int entry, uint32_t number) {
    Section* found = At(sections_, section);
    return found && Assign(At(found->numbers, entry), number);
}

uint32_t CStickyMenuData::GetFoundNumber(int section, int entry) const {
    const Section* found = At(sections_, section);
    const uint32_t* number = found ? At(found->numbers, entry) : nullptr;
    return number ? *number : 0;
}

bool CStickyMenuData::CopySection(int section, const CStickyMenuData& source, int sourceSection) {
    const Section* original = At(source.sections_, sourceSection);
    return original && Assign(At(sections_, section), *original);
}
