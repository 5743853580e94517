#include "phrasectl/dialogs/choice_box.h"

#include <algorithm>

namespace {

// Hands lines straight to the list of a combo box. CB_ADDSTRING would send two messages for each,
// and both would pass the thread's hooks, which costs many times more than storing the line.
class DirectList {
public:
    explicit DirectList(HWND combo) {
        COMBOBOXINFO info{.cbSize = sizeof info};
        if (GetComboBoxInfo(combo, &info)) list_ = info.hwndList;
        procedure_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(list_, GWLP_WNDPROC));
    }

    bool Add(const std::string& text) const {
        const auto line = reinterpret_cast<LPARAM>(text.c_str());
        return procedure_ && CallWindowProcA(procedure_, list_, LB_ADDSTRING, 0, line) >= 0;
    }

private:
    HWND list_ = nullptr;
    WNDPROC procedure_;
};

}  // namespace

void ChoiceBox::Fill(const std::vector<Choice>& choices) {
    const winkit::RedrawPause pause(*this);
    ResetContent();
    numbers_.clear();
    const DirectList list(Handle());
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
