#include "phrasectl/dialogs/choice_box.h"

#include <algorithm>

void ChoiceBox::Fill(const std::vector<Choice>& choices) {
    const winkit::RedrawPause pause(*this);
    ResetContent();
    numbers_.clear();
    for (const Choice& choice : choices)
        if (AddString(choice.caption) >= 0) numbers_.push_back(choice.number);
}

bool ChoiceBox::Select(int number) const {
    const auto line = std::ranges::find(numbers_, number);
    const bool found = line != numbers_.end();
    SetCurSel(found ? line - numbers_.begin() : CB_ERR);
    return found;
}

int ChoiceBox::Selected() const {
    const int line = GetCurSel();
    return line >= 0 && line < std::ssize(numbers_) ? numbers_[line] : -1;
}
