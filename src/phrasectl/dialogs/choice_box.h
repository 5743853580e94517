// A combo box whose lines stand for numbered choices. The numbers may have gaps.
#pragma once

#include <string>
#include <vector>

#include "winkit/controls.h"

class ChoiceBox : public CComboBox {
public:
    struct Choice {
        int number;
        std::string caption;
    };

    // Moves the closed box to `rect`, with room for several lines when it opens.
    void Place(RECT rect) const;

    // Leaves nothing selected.
    void Fill(const std::vector<Choice>& choices);

    // False, with nothing selected, when no line has that number.
    bool Select(int number) const;
    // -1 when nothing is selected.
    int Selected() const;
    std::string SelectedCaption() const { return GetText(GetCurSel()); }

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<int> numbers_;  // By line.
};
