// The base of the painted controls of a dialog. It scales their font with the dialog, and keeps
// the control's own painting off the screen when its state changes.
#pragma once

#include "skin/objects/sub_paint.h"

class CSubDlgItem : public CSubPaint {
public:
    using CSubPaint::CSubPaint;

    // Scales the caption font by the factors of the parent, if that is a skinned dialog.
    virtual void ApplyDialogFont();

    std::string FormatProps(int level) const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnButtonChange(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT ChangeQuietly(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CallWithoutDrawing(UINT message, WPARAM wParam, LPARAM lParam);
    void PassFocusOn() const;
};
