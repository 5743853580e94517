// The control's life, its dispatch methods, its events and its button.

#include "phrasectl/control/zemole_ctrl.h"

#include <olectl.h>

#include "phrasectl/art/art_ids.h"
#include "phrasectl/common/resource.h"
#include "phrasectl/control/skin_look.h"
#include "phrasectl/control/zemole_app.h"
#include "phrasectl/dialogs/insert_all_phrases_dlg.h"
#include "skin/core/environment.h"
#include "skin/module.h"
#include "winkit/cursor.h"
#include "winkit/guard.h"
#include "winkit/module.h"
#include "zemole.h"

namespace {

// The control is a real button window, so it asks to be active whenever it is visible.
// SETCLIENTSITEFIRST asks the host for its site before any saved state is loaded.
constexpr OleControlInfo kControlInfo{
    .libraryId = LIBID_ZEMOLELib,
    .majorVersion = 1,
    .minorVersion = 0,
    .dispatchId = DIID__DZEMOLE,
    .eventsId = DIID__DZEMOLEEvents,
    .miscStatus = OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT |
                  OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE,
    .toolboxBitmap = IDB_TOOLBOX,
    .propertyPage = CLSID_ZEMOLEPropPage,
};

}  // namespace

const OleClass CZEMOLECtrl::InitFactory{
    .classId = CLSID_ZEMOLE,
    .progId = ZEMOLE_PROGID,
    .typeName = IDS_CONTROL_NAME,
    .create = [] { return ComPtr((new CZEMOLECtrl)->Identity()); },
    .control = &kControlInfo,
};

CZEMOLECtrl::CZEMOLECtrl() : COleControl(InitFactory, "BUTTON") { m_dlgInsert.SetOwner(this); }

CZEMOLECtrl::~CZEMOLECtrl() {
    // The windows go first, while there is still a whole control to handle their last messages.
    InPlaceDeactivate();
    // The dialog is closed before the skin that draws it is stopped, and the skin is stopped only
    // by the control that started it.
    m_dlgInsert.Close();
    if (m_bSkinReady) SubTerminate();
    // An exception that left a destructor would end the process, so this last save runs guarded.
    winkit::Guarded([this] { SaveState(); });
}

HRESULT CZEMOLECtrl::Dispatch(DISPID member, DispatchCall& call) {
    using Self = CZEMOLECtrl;
    // Turns a member pointer into a call on this control. A new dispatch method needs a case below
    // as well as its declaration and its DISPID.
    const auto to = [&](auto method) { return call.To(*this, method); };
    switch (member) {
        case DISPID_ZEMOLE_SETZEMDIRECTORY: return to(&Self::SetZEMDirectory);
        case DISPID_ZEMOLE_RUNWORDLOOM: return to(&Self::RunWordloom);
        case DISPID_ZEMOLE_SETTWDIRECTORY: return to(&Self::SetTWDirectory);
        case DISPID_ZEMOLE_INITFL: return to(&Self::InitFL);
        case DISPID_ZEMOLE_PRETRANSLATEDLGMESSAGE: return to(&Self::PreTranslateDlgMessage);
        case DISPID_ZEMOLE_ENCRYPTDATABASE: return to(&Self::EncryptDatabase);
        case DISPID_ZEMOLE_SETCONTEXT: return to(&Self::SetContext);
        case DISPID_ZEMOLE_SETREPLACETEXT: return to(&Self::SetReplaceText);
        case DISPID_ZEMOLE_SETPOSWINDOW: return to(&Self::SetPosWindow);
        case DISPID_ZEMOLE_SETSELECTION: return to(&Self::SetSelection);
        case DISPID_ZEMOLE_SETSENDONCLICKNOTIFY: return to(&Self::SetSendOnClickNotify);
        case DISPID_ZEMOLE_GETSENDONCLICKNOTIFY: return to(&Self::GetSendOnClickNotify);
        case DISPID_ZEMOLE_GETREPLACETEXT: return to(&Self::GetReplaceText);
        case DISPID_ABOUTBOX: return to(&Self::AboutBox);
        default: return DISP_E_MEMBERNOTFOUND;
    }
}

// The host may call this repeatedly. Once the skin has started, the short circuit skips
// SubInitialize, and a later call renews only the options and the look. If the start fails,
// m_bSkinReady stays false and RunWordloom refuses to open a dialog until a later call succeeds.
void CZEMOLECtrl::InitFL(long options) {
    if (IsDialogOpen()) return;
    SubSetOptions(options);
    m_bSkinReady = m_bSkinReady || SubInitialize(IDB_PALETTE, winkit::ModuleInstance());
    InstallSkinLook();
}

bool CZEMOLECtrl::SetZEMDirectory(const std::string& folder) {
    if (IsDialogOpen()) return false;
    // The folder is kept twice: the control builds its own table paths from it, and the dialog
    // holds its own setting.
    m_strPhraseFolder = folder;
    m_dlgInsert.SetPhraseFolder(folder);
    return true;
}

bool CZEMOLECtrl::SetTWDirectory(const std::string& folder) {
    if (IsDialogOpen()) return false;
    m_dlgInsert.SetTitleFolder(folder);
    return true;
}

bool CZEMOLECtrl::SetContext(long context) {
    if (IsDialogOpen()) return false;
    // The state is saved while m_lContext still names the old context. The host's marks are
    // cleared before the restore, because a marked text would keep the new context's stored one
    // out.
    SaveState();
    m_lContext = context;
    m_bDialogUsed = false;
    m_hostTexts.reset();
    RestoreState();
    return true;
}

bool CZEMOLECtrl::SetReplaceText(short index, const std::string& text) {
    // Only an index that Set accepts may reach the bitset, which throws for a position beyond its
    // size.
    if (!m_texts.replace.Set(index, text)) return false;
    m_hostTexts.set(index);
    PassTextsToDialogs();
    return true;
}

void CZEMOLECtrl::PassTextsToDialogs() {
    m_dlgInsert.SetTexts(m_texts);
    if (m_pModalDlg) m_pModalDlg->SetTexts(m_texts);
}

void CZEMOLECtrl::SetPosWindow(long window) {
    // The host passes the window handle as a 32-bit long; LongToHandle sign-extends it to pointer
    // width.
    m_dlgInsert.SetPosWindow(static_cast<HWND>(LongToHandle(window)));
}

void CZEMOLECtrl::SetSelection(short section, short title) {
    // Any negative number becomes -1, meaning none: (2, -7) is kept as section 2 without a title.
    // A title without a section has no effect. The pair waits here until RunWordloom has loaded
    // the menu.
    m_nPendingSection = std::max<int>(section, -1);
    m_nPendingTitle = std::max<int>(title, -1);
}

bool CZEMOLECtrl::PreTranslateDlgMessage(IUnknown* message) {
    return message && winkit::Guarded(false, [&] {
               return CZEMOLEApp::Instance().PreTranslateMessage(*reinterpret_cast<MSG*>(message));
           });
}

bool CZEMOLECtrl::RunWordloom(short type) {
    // This comes before the IsDialogOpen test, which is also true for a dialog that is merely
    // open: that one gets the focus and counts as success.
    if (OpenDialog().Exists()) {
        OpenDialog().Focus();
        return true;
    }
    // The work in progress lets messages through, and a dialog would open over it.
    if (IsDialogOpen()) return false;
    const BusyScope busy(*this);
    // The menu must be loaded before the pending selection is applied, because loading clears the
    // menu and restores the stored choices. When a load fails, the pending selection stays for the
    // next run.
    if (!LoadUiTexts() || !LoadPhraseMenu() || !m_bSkinReady) return false;
    ApplyPendingSelection();
    // Set before the dialog opens, since OnPhraseDialogClosed saves and then clears it, and a
    // modal dialog can close before RunInsertAll returns.
    m_bDialogUsed = true;
    if (type == ZEMOLE_RUN_INSERT_ALL) return RunInsertAll();
    return m_dlgInsert.CreateModeless(m_menu, DialogParent());
}

// The title goes where the dialog looks for it: a linked section's titles are those of the section
// it links to. So the pair that OnSecondarySel reported selects the same title again.
void CZEMOLECtrl::ApplyPendingSelection() {
    if (m_nPendingSection < 0) return;
    const int section = std::exchange(m_nPendingSection, -1);
    m_menu.Sticky().SetCurrentSection(section);
    // If section 5 links to section 2, the pair (5, 3) makes 5 the current section and chooses
    // title 3 under section 2. The exchange uses each number up, so a later run does not repeat
    // the choice.
    if (m_nPendingTitle >= 0) {
        m_menu.Sticky().SetChosenTitle(m_menu.TitleSectionOf(section),
                                       std::exchange(m_nPendingTitle, -1));
    }
}

bool CZEMOLECtrl::RunInsertAll() {
    CInsertAllPhrasesDlg dialog;
    dialog.TakeSettingsFrom(m_dlgInsert);
    // While this is set, OpenDialog and PassTextsToDialogs reach the modal dialog. It points to a
    // local object, so it must be cleared before this method returns; the guard keeps an exception
    // from skipping that.
    m_pModalDlg = &dialog;
    const bool inserted = winkit::Guarded(false, [&] { return dialog.RunModal(m_menu); });
    m_pModalDlg = nullptr;
    return inserted;
}

HWND CZEMOLECtrl::DialogParent() const {
    // Without a window of its own, the control falls back on the calling thread's active window,
    // which may be null.
    return WindowHandle() ? WindowHandle() : GetActiveWindow();
}

void CZEMOLECtrl::OnPhraseDialogClosed() {
    // The save comes first, because m_bDialogUsed is what marks that there is state to save.
    SaveState();
    m_bDialogUsed = false;
}

void CZEMOLECtrl::SendInsertString(const std::string& text) {
    const winkit::WaitCursor wait;
    FireInsertString(text);
}

void CZEMOLECtrl::SendSecondarySel(int section, int title, const std::string& sectionText,
                                   const std::string& titleText) {
    const winkit::WaitCursor wait;
    FireOnSecondarySel(static_cast<short>(section), static_cast<short>(title), sectionText,
                       titleText);
}

void CZEMOLECtrl::FireInsertString(const std::string& text) {
    FireEvent(DISPID_ZEMOLE_INSERTSTRING, text);
}

void CZEMOLECtrl::FireOnClick() { FireEvent(DISPID_ZEMOLE_ONCLICK); }

void CZEMOLECtrl::FireOnSecondarySel(short section, short title, const std::string& sectionText,
                                     const std::string& titleText) {
    FireEvent(DISPID_ZEMOLE_ONSECONDARYSEL, section, title, sectionText, titleText);
}

void CZEMOLECtrl::OnDraw(HDC dc, const RECT& bounds) { DoSuperclassPaint(dc, bounds); }

// An empty result means that the message was not dealt with here.
std::optional<LRESULT> CZEMOLECtrl::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_DISPLAYCHANGE: SubPurgeCache(); return 0;
        case WM_SETTINGCHANGE: SubSysColorChange(); return 0;
        case WM_QUERYNEWPALETTE: SubQueryNewPalette(); return TRUE;
        case WM_PALETTECHANGED:
            // Realizing a palette broadcasts this message to the window that did it as well.
            // Answering its own would make the control realize again without end.
            if (const auto changer = reinterpret_cast<HWND>(wParam); changer != WindowHandle())
                SubPaletteChanged(changer);
            return 0;
        // A button reports clicks to its parent, so they come back to the control as this
        // reflected WM_COMMAND, with the notification code in the high word.
        case OCM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) OnButtonClicked();
            return 0;
        default: return std::nullopt;
    }
}

void CZEMOLECtrl::OnButtonClicked() {
    // A click during a dialog or other work does nothing, and the host gets no event for it
    // either. Otherwise the host's setting decides between firing OnClick and opening the modeless
    // dialog directly.
    if (IsDialogOpen()) return;
    if (m_bSendOnClick)
        FireOnClick();
    else
        RunWordloom(ZEMOLE_RUN_MODELESS);
}
