// The skin object of a dialog. It lays the dialog out again on a fixed grid, so that the skin's
// bitmaps fit whatever the system's dialog font is, and paints its background and border.
#pragma once

#include <optional>
#include <unordered_map>

#include "skin/objects/sub_paint.h"
#include "winkit/gdi.h"

class CSubDlg : public CSubPaint {
public:
    explicit CSubDlg(HWND window);

    virtual void SetDlgProps(const SubDlgProps& props);

    // The default button as it was when the dialog was skinned.
    int GetDefaultId() const { return defaultId_; }

    // Scales an object's caption font as the dialog is scaled. Does nothing for null.
    void ScaleItemFont(CSubPaint* item) const;
    void MeasureDialogUnits();

    std::string FormatProps(int level) const override;
    void PaintBackground(HDC dc, const RECT& rect) override;
    bool Resize(const RECT& rect) override;
    void OnAttach() override;
    void OnDetach() override;

private:
    // Pixels for 100 dialog units.
    static constexpr SIZE kGrid = {200, 200};

    struct ChildMove {
        RECT from;
        RECT to;
    };

    void CreateDialogFont();
    void LendFont(HWND window);
    void TakeFontBack();
    void MoveOntoGrid(HWND child);
    void MoveOffGrid(HWND child);
    void NoteOwnSize();
    RECT WithoutOwnSize(const RECT& present) const;

    SubDlgProps props_;
    SIZE units_ = kGrid;  // the system's pixels for 100 dialog units
    int defaultId_ = 0;
    winkit::Font font_;

    // What detaching has to undo.
    bool rescaled_ = false;
    const SIZE ownSize_;
    std::optional<SIZE> givenSize_;  // by the skin, when it has sized the dialog
    std::unordered_map<HWND, ChildMove> moves_;
    std::unordered_map<HWND, HFONT> ownFonts_;
};

// Reserved for the pages of a tabbed dialog.
class CSubTabDlg : public CSubDlg {
public:
    using CSubDlg::CSubDlg;
};
