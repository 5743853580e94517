// The phrase list. Its selected phrase can be dragged into the host's editor, or copied by Ctrl+C.
#pragma once

#include <unknwn.h>

#include "phrasectl/dialogs/two_line_list_box.h"

class CPhraseListBox final : public CTwoLineListBox {
public:
    // The COM object that this one is part of, if any. It is kept alive during a drag.
    void SetLifetimeOwner(IUnknown* owner) { lifetimeOwner_ = owner; }

private:
    enum class Drag {
        kIdle,
        kArmed,  // The button has been down long enough: leaving the list begins the drag.
        kRunning,
    };

    void PreSubclassWindow() override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnRButtonDown(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;
    void OnRButtonUp(UINT keys, POINT point) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnTimer(UINT_PTR id) override;
    void OnChar(UINT character) override;

    void StartArming();
    void Disarm();
    void RunDrag(POINT point);
    std::string SelectedText() const { return GetText(GetCurSel()); }

    IUnknown* lifetimeOwner_ = nullptr;
    Drag drag_ = Drag::kIdle;
};
