#include "skin/objects/sub_dlg.h"

#include "skin/core/defaults.h"
#include "skin/core/window_util.h"
#include "skin/drawing/scopes.h"
#include "skin/objects/attach.h"
#include "skin/objects/placements.h"
#include "skin/objects/props_text.h"

namespace {

constexpr LONG kMeasuredUnits = 100;

RECT Rescaled(const RECT& rect, SIZE from, SIZE to) {
    return {rect.left * to.cx / from.cx, rect.top * to.cy / from.cy, rect.right * to.cx / from.cx,
            rect.bottom * to.cy / from.cy};
}

void SetFont(HWND window, HFONT font) {
    SendMessage(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

HFONT FontOf(HWND window) { return reinterpret_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0)); }

}  // namespace

CSubDlg::CSubDlg(HWND window)
    : CSubPaint(window), ownSize_(winkit::Size(winkit::WindowRect(window))) {}

void CSubDlg::OnAttach() {
    const HWND dialog = GetSafeHwnd();
    HoldPlace();
    const RECT client = winkit::ClientRect(dialog);
    CSubPaint::OnAttach();
    SetDlgProps(SubGetDlgProps());
    MeasureDialogUnits();

    rescaled_ = !SubHasOption(kSubNoRescale);
    if (rescaled_) {
        SetClientSize(dialog, winkit::Size(Rescaled(client, units_, kGrid)));
        NoteOwnSize();
        ScaleItemFont(this);
    }
    CreateDialogFont();
    LendFont(dialog);

    for (const HWND child : ChildrenOf(dialog)) {
        if (rescaled_) MoveOntoGrid(child);
        if (props_.bSubclassItems && !SubAttachWindow(child)) LendFont(child);
    }
    defaultId_ = LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0));
}

void CSubDlg::OnDetach() {
    const HWND dialog = GetSafeHwnd();
    // Measured before anything changes the dialog.
    const RECT present = SubPlaceOf(dialog);
    const RECT place = ReleasePlace(present, WithoutOwnSize(present));
    CSubPaint::OnDetach();
    for (const HWND child : ChildrenOf(dialog)) {
        if (SubGetDlgProps().bSubclassItems) SubDetachWindow(child);
        if (rescaled_) MoveOffGrid(child);
    }
    // Those that are no longer its children stay where they are now.
    for (const auto& [window, move] : std::exchange(moves_, {})) {
        const RECT now = SubPlaceOf(window);
        SubPlaces().Release(window, now, now);
    }
    PutBack(place);
    NotePlace();
    TakeFontBack();
}

void CSubDlg::NoteOwnSize() {
    givenSize_ = winkit::Size(winkit::WindowRect(GetSafeHwnd()));
    NotePlace();
}

// The size that the dialog had before, unless somebody else has sized it since: then that size,
// taken back out of the grid.
RECT CSubDlg::WithoutOwnSize(const RECT& present) const {
    const SIZE size = winkit::Size(present);
    if (!givenSize_) return present;
    if (size.cx == givenSize_->cx && size.cy == givenSize_->cy)
        return {present.left, present.top, present.left + ownSize_.cx, present.top + ownSize_.cy};
    const SIZE client = winkit::Size(winkit::ClientRect(GetSafeHwnd()));
    const SIZE frame{size.cx - client.cx, size.cy - client.cy};
    const RECT unscaled = Rescaled({0, 0, client.cx, client.cy}, kGrid, units_);
    return {present.left, present.top, present.left + frame.cx + unscaled.right,
            present.top + frame.cy + unscaled.bottom};
}

void CSubDlg::SetDlgProps(const SubDlgProps& props) {
    props_ = props;
    LayOut();
}

void CSubDlg::MeasureDialogUnits() {
    RECT square{0, 0, kMeasuredUnits, kMeasuredUnits};
    if (!MapDialogRect(GetSafeHwnd(), &square)) square = {};
    units_ = {square.right > 0 ? square.right : kGrid.cx,
              square.bottom > 0 ? square.bottom : kGrid.cy};
}

void CSubDlg::ScaleItemFont(CSubPaint* item) const {
    if (!item) return;
    SubPaintProps props = item->GetPaintProps();
    props.lfFont.lfWidth = props.lfFont.lfWidth * kGrid.cx / units_.cx;
    props.lfFont.lfHeight = props.lfFont.lfHeight * kGrid.cy / units_.cy;
    item->SetPaintProps(props);
}

void CSubDlg::CreateDialogFont() {
    LOGFONT font = GetPaintProps().lfFont;
    SubPointsToPixels(winkit::ClientDc(GetSafeHwnd()).Handle(), &font);
    font_ = winkit::Font(font);
}

void CSubDlg::LendFont(HWND window) {
    ownFonts_.try_emplace(window, FontOf(window));
    SetFont(window, font_.Handle());
}

// The font is about to be deleted, so no window may keep it.
void CSubDlg::TakeFontBack() {
    for (const auto& [window, ownFont] : ownFonts_) {
        const bool isDialog = window == GetSafeHwnd();
        if (isDialog || FontOf(window) == font_.Handle()) SetFont(window, ownFont);
    }
    ownFonts_.clear();
    font_.Reset();
}

void CSubDlg::MoveOntoGrid(HWND child) {
    const RECT from = SubPlaceOf(child);
    SubPlaces().Hold(child, from);
    // The font decides the height of a combo box's closed part.
    if (HasClass(child, "combobox")) LendFont(child);
    SetWindowRect(child, Rescaled(SubPlaceOf(child), units_, kGrid));
    moves_[child] = {from, SubPlaceOf(child)};
    SubPlaces().Note(child, moves_[child].to);
}

// Scaling back loses pixels, so it serves only for a child that has come or moved since.
void CSubDlg::MoveOffGrid(HWND child) {
    const RECT present = SubPlaceOf(child);
    const auto move = moves_.find(child);
    if (move == moves_.end()) return SetWindowRect(child, Rescaled(present, kGrid, units_));
    const ChildMove moved = move->second;
    moves_.erase(move);
    const bool unmoved = EqualRect(&moved.to, &present);
    const RECT undone = unmoved ? moved.from : Rescaled(present, kGrid, units_);
    SetWindowRect(child, SubPlaces().Release(child, present, undone));
    SubPlaces().Note(child, SubPlaceOf(child));
}

void CSubDlg::PaintBackground(HDC dc, const RECT& rect) {
    CSubPaint::PaintBackground(dc, rect);
    if (props_.nBorderBitmap == 0 || SubSystem().highContrast) return;
    SubDrawBorderBitmap(dc, SubStripCell(dc, props_.nBorderBitmap).GetBitmap(),
                        winkit::ClientRect(GetSafeHwnd()), GetPaintProps().rgbTransparentColor);
}

bool CSubDlg::Resize(const RECT& /*rect*/) {
    if (GetPaintProps().nPaintMode != kPaintAtOrigin) return true;
    const winkit::ClientDc dc(GetSafeHwnd());
    const SubPaletteScope palette(dc.Handle());
    const CSubBitmapRef picture = SubStripCell(dc.Handle(), GetPaintProps().nMainBitmap);
    if (picture.GetBitmap()) {
        SetClientSize(GetSafeHwnd(), SubGetBitmapSize(picture.GetBitmap()));
        TakeSize(winkit::Size(winkit::WindowRect(GetSafeHwnd())));
        NoteOwnSize();
    }
    return true;
}

std::string CSubDlg::FormatProps(int level) const {
    PropsText text("CSubDlg");
    text.Number("bSubclassItems", props_.bSubclassItems)
        .Number("nBorderBitmap", props_.nBorderBitmap);
    return level > 0 ? text.Text() + '\n' + CSubPaint::FormatProps(level - 1) : text.Text();
}
