#include "phrasectl/dialogs/choice_box.h"

#include <algorithm>

// A combo box takes its open height, which systems report differently, so that is set afresh.
void ChoiceBox::Place(RECT rect) const {
    constexpr int kOpenLines = 8;
    rect.bottom += kOpenLines * Send(CB_GETITEMHEIGHT) + 2 * GetSystemMetrics(SM_CYEDGE);
    Move(rect);
}

void ChoiceBox::Fill(const std::vector<Choice>& choices) {
    const winkit::RedrawPause pause(*this);
    ResetContent();
    numbers_.clear();
    const winkit::DirectList list(Handle());
    for (const Choice& choice : choices)
        if (list.Add(choice.caption)) numbers_.push_back(choice.number);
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

// The lines own nothing, so the dialog need not hear of each one that goes.
LRESULT ChoiceBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_DELETEITEM ? TRUE : CComboBox::WindowProc(message, wParam, lParam);
}
