// The skin objects of list boxes and combo boxes. The controls paint themselves; the objects
// draw the items and answer the colour requests that the skinned parent hands back to them.
#pragma once

#include "skin/objects/sub_wnd.h"
#include "winkit/gdi.h"

class CSubListBox : public CSubWnd {
public:
    explicit CSubListBox(HWND window);

    // True for a list with strings and owner-drawn items of one height.
    static bool Suits(HWND window);

    std::optional<LRESULT> OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    const SubListProps props_;
    const winkit::Brush brush_;
};

class CSubComboBox : public CSubWnd {
public:
    explicit CSubComboBox(HWND window);

    // True for a combo box with strings and owner-drawn items of one height.
    static bool Suits(HWND window);

    std::optional<LRESULT> OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The edit field is skinned and given back with its box.
    void OnAttach() override;
    void OnDetach() override;

private:
    const SubListProps props_;
    const winkit::Brush brush_;
};
