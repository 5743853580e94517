// Where the dialog and its controls stand, and which of them show for each type of section.

#include "phrasectl/art/art_ids.h"
#include "phrasectl/common/picture_panel.h"
#include "phrasectl/common/resource.h"
#include "phrasectl/dialogs/dialog_placement.h"
#include "phrasectl/dialogs/insert_phrases_dlg.h"
#include "skin/objects/attach.h"
#include "skin/objects/sub_paint.h"
#include "winkit/geometry.h"

using winkit::Height;
using winkit::Width;

namespace {

constexpr DWORD kRowsStyle = WS_VSCROLL | LBS_OWNERDRAWVARIABLE;
constexpr DWORD kColumnsStyle = WS_HSCROLL | LBS_MULTICOLUMN | LBS_OWNERDRAWFIXED;

// A little over three columns fit, so that the cut one invites scrolling.
int ColumnWidth(const RECT& list) { return Width(list) * 5 / 16; }

}  // namespace

void CInsertPhrasesDlg::SkinControls() {
    SubSkinDialogControls(Handle(), 0, true);
    AttachPicturePanel(Item(IDC_PANEL), IDB_PANEL);
    sections_.Place(ItemRect(IDC_SECTION));
}

void CInsertPhrasesDlg::PlaceWindow() {
    if (!IsWindow(posWindow_)) return CenterWindow();
    const RECT own = WindowRect();
    Move(PlaceAgainst(winkit::WindowRect(posWindow_), {Width(own), Height(own)},
                      winkit::WindowRect(GetDesktopWindow())),
         false);
}

RECT CInsertPhrasesDlg::ItemRect(int id) const { return winkit::RectInParent(Item(id)); }

void CInsertPhrasesDlg::RememberTemplateLayout() {
    listRect_ = ItemRect(IDC_PHRASES);
    jobTitleRect_ = ItemRect(IDC_JOB_TITLE);
}

void CInsertPhrasesDlg::MoveItem(int id, const RECT& rect) const {
    if (id == IDC_JOB_TITLE)
        jobTitles_.Place(rect);
    else if (CSubPaint* skinned = SubPaintFromHandle(Item(id)))
        skinned->Place(rect);
    else
        MoveWindow(Item(id), rect.left, rect.top, Width(rect), Height(rect), TRUE);
}

void CInsertPhrasesDlg::ShowLabels() {
    SetText(texts_[UiText::kInsertCaption]);
    SetItemText(IDC_SECTION_LABEL, texts_[UiText::kSectionLabel]);
    SetItemText(IDC_FIND, texts_[UiText::kFindButton]);
    SetItemText(IDC_INSERT, texts_[UiText::kInsertButton]);
    SetItemText(IDOK, texts_[UiText::kCloseButton]);
}

void CInsertPhrasesDlg::LayoutForSection() {
    ResetList();
    ArrangeJobTitleRow();

    RECT list = listRect_;
    if (Type() == SectionType::kPlain) list.top = ItemRect(IDC_FIND).top;
    phrases_.Move(list);
    Invalidate();
}

void CInsertPhrasesDlg::ArrangeJobTitleRow() {
    const bool hasRow = Type() != SectionType::kPlain;
    if (hasRow) {
        SetItemText(IDC_JOB_TITLE_LABEL, menu_->GetSection(TitleSection())->SecondaryL);
        RECT box = jobTitleRect_;
        if (Type() == SectionType::kSubList) box.right = ItemRect(IDC_FIND).right;
        MoveItem(IDC_JOB_TITLE, box);
    }
    ShowItem(IDC_JOB_TITLE_LABEL, hasRow);
    ShowItem(IDC_JOB_TITLE, hasRow);
    ShowItem(IDC_FIND, HasFoundTitles(Type()));
}

bool CInsertPhrasesDlg::WantsColumns() const {
    const CPhraseMenuItem* entry = menu_->GetSubListItem(section_, jobTitle_);
    const CPhraseMenuItem* item = entry ? entry : menu_->GetSection(section_);
    return item && item->MultiColum;
}

// A list box cannot change between rows and columns once it exists.
void CInsertPhrasesDlg::ResetList() {
    if (WantsColumns() == phrases_.IsMultiColumn())
        phrases_.SetItems({});
    else
        RecreateList();
}

void CInsertPhrasesDlg::RecreateList() {
    const bool columns = WantsColumns();
    const DWORD style = (phrases_.Style() & ~(kRowsStyle | kColumnsStyle | WS_DISABLED)) |
                        WS_BORDER | (columns ? kColumnsStyle : kRowsStyle);
    const RECT rect = phrases_.RectInParent();
    const HWND predecessor = GetWindow(phrases_.Handle(), GW_HWNDPREV);
    const bool hadFocus = phrases_.HasFocus();

    phrases_.DestroyWindow();
    phrases_.SetSideBitmap(columns ? 0 : IDB_PHRASE_MARKER);
    if (!phrases_.Create(style, rect, Handle(), IDC_PHRASES)) return;

    phrases_.Send(WM_SETFONT, sections_.Send(WM_GETFONT));  // The skin has chosen that one.
    if (columns) phrases_.Send(LB_SETCOLUMNWIDTH, ColumnWidth(rect));
    SetWindowPos(phrases_.Handle(), predecessor, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE);
    if (hadFocus) phrases_.Focus();
}
