/*
 * Fills a dialog with sample content, puts the skin on its controls and lets check boxes change
 * how they look. OnInitDialog calls FillControls and then PutSkinOn, which runs again when the
 * skin box is ticked; unticking it calls SubTerminate. The switches keep no state in members: the
 * handlers read the check boxes, so OnContrast serves both as a command handler and as the last
 * step of PutSkinOn.
 */
#include "gallery/gallery_dlg.h"

#include "phrasectl/art/art_ids.h"
#include "phrasectl/common/picture_panel.h"
#include "phrasectl/control/skin_look.h"
#include "skin/core/environment.h"
#include "skin/core/window_util.h"
#include "skin/message_box.h"
#include "skin/module.h"
#include "skin/objects/attach.h"
#include "skin/objects/sub_wnd.h"
#include "winkit/module.h"

namespace {

// Kept in alphabetical order, so the positions selected in FillControls mean the same items
// whether or not a list sorts its strings.
constexpr const char* kItems[] = {"Accountant", "Baker", "Research & development", "Teacher",
                                  "Welder"};
// The 3 by 4 grid holds exactly the 12 frames counted here, so these values change together.
constexpr SubRectProps kAnimation{
    .nBmpXDim = 3, .nBmpYDim = 4, .nFrameCount = 12, .dwFramePeriod = 10};
constexpr DWORD kTipDelay = 50;

}  // namespace

bool GalleryDlg::OnInitDialog() {
    FillControls();
    PutSkinOn();
    return true;
}

bool GalleryDlg::RouteMessage(winkit::MessageKey key) {
    static constexpr winkit::MapEntry<GalleryDlg> kMap[] = {
        {winkit::Command(IDC_GALLERY_SKINNED), &GalleryDlg::OnSkinned},
        {winkit::Command(IDC_GALLERY_DISABLED), &GalleryDlg::OnDisabled},
        {winkit::Command(IDC_GALLERY_CONTRAST), &GalleryDlg::OnContrast},
        {winkit::Command(IDC_GALLERY_MESSAGE), &GalleryDlg::OnMessageButton},
    };
    // The dialog's own table is tried first; the base class sees a message only when no entry here
    // has handled it.
    return winkit::Route(*this, kMap, key) || CDialog::RouteMessage(key);
}

void GalleryDlg::FillControls() const {
    for (const char* item : kItems) {
        const auto text = reinterpret_cast<LPARAM>(item);
        SendMessage(Item(IDC_GALLERY_LIST), LB_ADDSTRING, 0, text);
        SendMessage(Item(IDC_GALLERY_MULTI_LIST), LB_ADDSTRING, 0, text);
        SendMessage(Item(IDC_GALLERY_COMBO), CB_ADDSTRING, 0, text);
        SendMessage(Item(IDC_GALLERY_EDIT_COMBO), CB_ADDSTRING, 0, text);
    }
    SendMessage(Item(IDC_GALLERY_LIST), LB_SETCURSEL, 1, 0);
    // LB_SETSEL takes the state first and the position second, unlike LB_SETCURSEL above. Both
    // pick position 1, "Baker".
    SendMessage(Item(IDC_GALLERY_MULTI_LIST), LB_SETSEL, TRUE, 1);
    SendMessage(Item(IDC_GALLERY_COMBO), CB_SETCURSEL, 0, 0);
    SendMessage(Item(IDC_GALLERY_EDIT_COMBO), CB_SETCURSEL, 2, 0);
    SetItemText(IDC_GALLERY_EDIT, "Alex Example");
    SetItemText(IDC_GALLERY_READ_ONLY, "Cannot be changed");
    // Ticking the skin box here makes it agree with the PutSkinOn call that follows in
    // OnInitDialog. CheckDlgButton sends no command, so OnSkinned does not run because of it.
    for (const int id : {IDC_GALLERY_CHECKED, IDC_GALLERY_CHOSEN, IDC_GALLERY_SKINNED}) {
        CheckDlgButton(Handle(), id, BST_CHECKED);
    }
    CheckDlgButton(Handle(), IDC_GALLERY_MIXED, BST_INDETERMINATE);
}

void GalleryDlg::PutSkinOn() {
    SubInitialize(IDB_PALETTE, winkit::ModuleInstance());
    SubSetMessageBoxId(IDD_MESSAGE_BOX);
    InstallSkinLook();
    SubSkinDialogControls(Handle(), 0, true);
    AttachPicturePanel(Item(IDC_GALLERY_PICTURE), IDB_PANEL);
    AttachPicturePanel(Item(IDC_GALLERY_ANIMATION), IDB_SEARCH_ANIMATION, kAnimation);

    // The result is dereferenced at once, so the button must have its object by now; keep this
    // after the controls are skinned.
    CSubWnd& button = *SubFromHandle(Item(IDC_GALLERY_MESSAGE));
    // The properties are read, changed and set as a whole, so those not named here keep their
    // values.
    SubWndProps props = button.GetWndProps();
    props.nPopTip = IDS_GALLERY_TIP;
    props.dwTimer1Period = kTipDelay;
    button.SetWndProps(props);
    // Carries the state of the contrast box over to a skin that has just been put on again.
    OnContrast();
}

void GalleryDlg::OnSkinned() {
    if (IsChecked(IDC_GALLERY_SKINNED)) {
        PutSkinOn();
    } else {
        SubTerminate();
    }
}

void GalleryDlg::OnDisabled() {
    for (const HWND child : ChildrenOf(Handle())) {
        // The switches must keep consecutive ids within this range. A switch outside it would be
        // disabled with the rest, and the user could not untick it.
        const bool isSwitch = GetDlgCtrlID(child) >= IDC_GALLERY_DISABLED &&
                              GetDlgCtrlID(child) <= IDC_GALLERY_SKINNED;
        if (!isSwitch) EnableWindow(child, !IsChecked(IDC_GALLERY_DISABLED));
    }
}

// Pretends that the user has chosen white on black, and leaves the system's own settings alone.
void GalleryDlg::OnContrast() {
    // Reading the system's colours first is what undoes white on black when the box is unticked,
    // as nothing below sets colours in that case.
    SubReadSystemColors();
    SubSystem().highContrast = IsChecked(IDC_GALLERY_CONTRAST);
    if (SubSystem().highContrast) SubUseSystemColors(kSubWhite, kSubBlack);
    // Sent after the colours are set, so that windows which answer the message find the new ones.
    SubBroadcastMessage(WM_WININICHANGE, 0, 0);
    Invalidate(true);
}

void GalleryDlg::OnMessageButton() {
    // The answer is not used, so all three buttons merely close the box.
    SubMessageBox("The phrases have changed. Do you want to keep them for the next time?",
                  "Skin gallery message", MB_YESNOCANCEL | MB_ICONQUESTION);
}
