/*
 * Builds a message box from a dialog template that contains all possible buttons, showing those
 * that the style asks for. SubMessageBox creates the dialog object and runs it modally; the work
 * is done in OnInitDialog, whose steps depend on each other's results. It skins the controls,
 * chooses the buttons, sizes the box to the measured text and sets the default button. A click is
 * translated from the template's control id to the usual result such as IDOK, which ends the
 * dialog.
 */
#include "skin/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "skin/core/defaults.h"
#include "skin/core/services.h"
#include "skin/core/window_util.h"
#include "skin/message_box_ids.h"
#include "skin/objects/attach.h"
#include "skin/objects/sub_paint.h"
#include "winkit/application.h"
#include "winkit/controls.h"
#include "winkit/dialog.h"
#include "winkit/gdi.h"
#include "winkit/module.h"

namespace {

constexpr LONG kGap = 15;
// Added to the size of lfHeight, in whatever unit that field has.
constexpr LONG kTextExtraPoints = 2;
constexpr int kIconId = 0xFFFF;
// Help files number the topics of controls from here.
constexpr DWORD kHelpContextBase = 0x10000;
// Covers the icon flags from MB_ICONERROR to MB_ICONINFORMATION, but not MB_USERICON, which
// MB_ICONMASK includes.
constexpr UINT kBeepMask = 0x70;
constexpr UINT kDefaultButtonMask = 0x300;

// The results of the buttons from IDC_SUBMSG_YES on.
constexpr int kResults[] = {IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE, IDOK, IDCANCEL};

int messageBoxId = 0;

// The order of the ids is the order on screen and in the tab sequence. The list is never empty,
// which LayOut and ChooseDefaultButton rely on. Types without a case, such as
// MB_CANCELTRYCONTINUE, get OK alone.
std::vector<int> ButtonsFor(UINT style) {
    constexpr UINT kButtonsMask = 7;
    switch (style & kButtonsMask) {
        case MB_OKCANCEL: return {IDC_SUBMSG_OK, IDC_SUBMSG_CANCEL};
        case MB_ABORTRETRYIGNORE: return {IDC_SUBMSG_ABORT, IDC_SUBMSG_RETRY, IDC_SUBMSG_IGNORE};
        case MB_YESNOCANCEL: return {IDC_SUBMSG_YES, IDC_SUBMSG_NO, IDC_SUBMSG_CANCEL};
        case MB_YESNO: return {IDC_SUBMSG_YES, IDC_SUBMSG_NO};
        case MB_RETRYCANCEL: return {IDC_SUBMSG_RETRY, IDC_SUBMSG_CANCEL};
        default: return {IDC_SUBMSG_OK};
    }
}

// Null when the flags name no icon.
const char* SystemIconFor(UINT iconFlags) {
    switch (iconFlags) {
        case MB_ICONERROR: return IDI_ERROR;
        case MB_ICONQUESTION: return IDI_QUESTION;
        case MB_ICONWARNING: return IDI_WARNING;
        case MB_ICONINFORMATION: return IDI_INFORMATION;
        default: return nullptr;
    }
}

SIZE IconSize() { return {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}; }

std::string HelpFilePath() {
    const std::string module = winkit::ModulePath();
    // "C:\app\tool.exe" gives "C:\app\tool.HLP". Without a dot, rfind returns npos and the whole
    // path is kept before the ending.
    return module.substr(0, module.rfind('.')) + ".HLP";
}

class CSubMessageBox : public CDialog {
public:
    CSubMessageBox(std::string text, std::string caption, UINT style, DWORD helpId)
        : CDialog(messageBoxId),
          text_(std::move(text)),
          caption_(std::move(caption)),
          style_(style),
          helpId_(helpId) {}

protected:
    // The order matters. The icon must exist before the items are skinned, LayOut needs the skin
    // objects, the final text and the list that ShowButtons fills, and centring needs the final
    // size.
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        CreateIcon();
        SkinWithItems();
        SetText(caption_);
        SetItemText(IDC_SUBMSG_TEXT, text_);
        ShowButtons();
        LayOut();
        ChooseDefaultButton();
        CenterWindow(GetDesktopWindow());
        // A style without a known icon flag gets the plain MB_OK sound.
        SubServices().beep(SystemIconFor(style_ & kBeepMask) ? style_ & kBeepMask : MB_OK);
        // False tells the dialog manager that the focus has been set here; otherwise it would move
        // it to its own choice.
        return false;
    }

    bool RouteMessage(winkit::MessageKey key) override {
        static constexpr winkit::MapEntry<CSubMessageBox> kMap[] = {
            {winkit::Command(IDC_SUBMSG_HELP), &CSubMessageBox::OnHelp},
            {winkit::Message(WM_HELP), &CSubMessageBox::OnHelp},
        };
        return winkit::Route(*this, kMap, key) || CDialog::RouteMessage(key);
    }

    bool OnCommand(int id, UINT code) override {
        // The Help button's id lies just above this range, so its click goes on to the base class
        // and is not taken as an answer. For the others the id gives the index: 1027 - 1024 = 3,
        // which is IDRETRY.
        if (code != BN_CLICKED || id < IDC_SUBMSG_YES || id > IDC_SUBMSG_CANCEL) {
            return CDialog::OnCommand(id, code);
        }
        EndDialog(kResults[id - IDC_SUBMSG_YES]);
        return true;
    }

private:
    void OnHelp() {
        // A help id of 5 opens topic 0x10005. With no id, F1 still arrives through WM_HELP and
        // opens the index.
        SubServices().showHelp(Handle(), HelpFilePath().c_str(),
                               helpId_ != 0 ? HELP_CONTEXT : HELP_INDEX,
                               helpId_ != 0 ? kHelpContextBase + helpId_ : 0);
    }

    void CreateIcon() {
        const char* const name = SystemIconFor(style_ & MB_ICONMASK);
        // Without an icon the control is never created, and LayOut then counts its size as zero.
        if (!name) return;
        icon_.CreateEx(0, "static", "", WS_CHILD | WS_VISIBLE | SS_ICON,
                       winkit::RectAt({}, IconSize()), Handle(), kIconId);
        // LoadIcon returns a shared system icon, which must not be destroyed.
        icon_.Send(STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, name)));
    }

    void SkinWithItems() const {
        // The dialog defaults are shared by the whole module. They are replaced just while this
        // box is attached, keeping the border bitmap, and put back so that later dialogs get the
        // usual ones.
        const SubDlgProps usual = SubGetDlgProps();
        SubSetDlgProps({.bSubclassItems = TRUE, .nBorderBitmap = usual.nBorderBitmap});
        SubAttachWindow(Handle());
        SubSetDlgProps(usual);
    }

    void ShowButtons() {
        // Relies on the ids being consecutive from Yes to Help. All are hidden first, whatever the
        // template shows.
        for (int id = IDC_SUBMSG_YES; id <= IDC_SUBMSG_HELP; ++id) ShowItem(id, false);
        buttons_ = ButtonsFor(style_);
        if (helpId_ != 0) buttons_.push_back(IDC_SUBMSG_HELP);
        for (const int id : buttons_) {
            // Going to the bottom puts it at the end of the tab order.
            SetWindowPos(Item(id), HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        }
    }

    // Fits the box around the icon and the text, with the row of buttons centred below them.
    void LayOut() {
        CSubPaint* const label = SubPaintFromHandle(Item(IDC_SUBMSG_TEXT));
        const CSubPaint* const firstButton = SubPaintFromHandle(Item(buttons_.front()));
        // While the module is stopped there are no skin objects, and the box keeps the layout of
        // its template.
        if (!label || !firstButton) return;

        const SIZE text = EnlargeText(*label, firstButton->GetPaintProps().lfFont.lfHeight);
        const SIZE icon = icon_.Exists() ? IconSize() : SIZE{};
        // The icon's area is half as wide again, for the space before the text, and twice as high.
        // An icon of 32 by 32 takes 48 by 64.
        const SIZE iconArea{icon.cx * 3 / 2, icon.cy * 2};
        const SIZE message{iconArea.cx + text.cx, std::max(iconArea.cy, text.cy)};
        const SIZE row = ButtonRowSize();
        const LONG width = std::max(row.cx, message.cx);
        // Three gaps in height: above the message, between it and the buttons, and below them.
        // With that icon, a text of 200 by 20 and two buttons of 75 by 23, the message is 248 by
        // 64, the row 165 by 23, and the client area 278 by 132.
        SetClientSize(Handle(), {width + 2 * kGap, message.cy + row.cy + 3 * kGap});

        const LONG messageLeft = kGap + (width - message.cx) / 2;
        const LONG textTop = kGap + (message.cy - text.cy) / 2;
        label->Place(winkit::RectAt({messageLeft + iconArea.cx, textTop}, text));
        const LONG iconTop =
            icon.cy < text.cy ? textTop + (text.cy - icon.cy) / 2 : kGap + icon.cy / 2;
        icon_.Move(winkit::RectAt({messageLeft, iconTop}, icon));
        PlaceButtons({kGap + (width - row.cx) / 2, message.cy + 2 * kGap});
    }

    // Makes the text a little larger than the buttons' captions, and returns its size.
    SIZE EnlargeText(CSubPaint& label, LONG buttonHeight) const {
        SubPaintProps props = label.GetPaintProps();
        // The sign of a font height tells how it is measured, so the size grows without changing
        // it: -11 becomes -13, and 11 becomes 13.
        props.lfFont.lfHeight =
            buttonHeight + (buttonHeight < 0 ? -kTextExtraPoints : kTextExtraPoints);
        label.SetPaintProps(props);
        // Measured after the new font is set; the old font would give too small a box.
        return label.GetTextExtent(winkit::ClientDc(Handle()).Handle(), nullptr, false);
    }

    SIZE ButtonSize(int id) const { return winkit::Size(winkit::WindowRect(Item(id))); }

    SIZE ButtonRowSize() const {
        // Starts one gap short, because the loop adds a gap for each button: two of 75 give -15 +
        // 90 + 90 = 165.
        SIZE row{-kGap, 0};
        for (const int id : buttons_) {
            row.cx += kGap + ButtonSize(id).cx;
            row.cy = std::max(row.cy, ButtonSize(id).cy);
        }
        return row;
    }

    void PlaceButtons(POINT next) const {
        for (const int id : buttons_) {
            SetWindowRect(Item(id), winkit::RectAt(next, ButtonSize(id)));
            next.x += ButtonSize(id).cx + kGap;
        }
    }

    // It gets the focus too: the default follows the focus, and the space bar must agree with
    // Enter.
    void ChooseDefaultButton() const {
        // MB_DEFBUTTON2 is 0x100, so the flags divide into a position from 0 to 3. Help counts as
        // a button when shown. A position past the end, such as MB_DEFBUTTON3 with OK and Cancel,
        // falls back to the first.
        const size_t position = (style_ & kDefaultButtonMask) / MB_DEFBUTTON2;
        const int id = buttons_[position < buttons_.size() ? position : 0];
        Send(DM_SETDEFID, id);
        SetFocus(Item(id));
    }

    const std::string text_;
    const std::string caption_;
    const UINT style_;
    const DWORD helpId_;
    CStatic icon_;
    std::vector<int> buttons_;  // the ids of those shown, from left to right
};

}  // namespace

// The id is read when a box is constructed, so it must be set before SubMessageBox is called.
void SubSetMessageBoxId(int dialogId) { messageBoxId = dialogId; }

int SubMessageBox(const char* text, const char* caption, UINT style, DWORD helpId) {
    const std::string title = caption && *caption ? caption : CWinApp::AppName();
    return CSubMessageBox(text ? text : "", title, style, helpId).DoModal();
}
