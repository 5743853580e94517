/*
 * Joins three titles, three panes and the bookmark, search and help windows into one encyclopedia.
 * OpenTitles has to succeed before the window is created, because OnInitDialog hands the titles to
 * the panes. CloseTitles works backwards, from the windows to the titles they show.
 */
#include "encyclopedia/dialogs/encyclopedia_dialog.h"

#include <utility>

#include "encyclopedia/resources/resource.h"

CDOTDialog::CDOTDialog(HWND parent, std::string folder)
    : CDOTBrowserDialog(
          IDD_ENCYCLOPEDIA, parent,
          {IDOK, IDC_BACK, IDC_SEARCH, IDC_BOOKMARKS, IDC_PROFESSION, IDC_INDUSTRY, IDC_OPEN_HELP}),
      folder_(std::move(folder)) {
    bookmarks_.SetPane(mainPane_);
}

bool CDOTDialog::OpenTitles() {
    // Call this only while the titles are closed: OpenTitleFile also returns false for an open
    // one, and any false closes all three.
    const bool opened = OpenTitleFile(descriptions_, folder_ + "DOTDAT01.T14") &&
                        OpenTitleFile(companionTexts_, folder_ + "DOTDAT02.T14") &&
                        OpenTitleFile(popupTexts_, folder_ + "DOTDAT03.T14");
    if (!opened) CloseTitles();
    search_.SetTitle(descriptions_);
    return opened;
}

void CDOTDialog::CloseTitles() {
    CWnd::DestroyWindow();
    help_.CloseHelpTitle();
    // The search shares ownership of the descriptions, so clearing only the members below would
    // leave that title open.
    search_.SetTitle(nullptr);
    descriptions_ = companionTexts_ = popupTexts_ = nullptr;
}

bool CDOTDialog::OnInitDialog() {
    CDOTBrowserDialog::OnInitDialog();
    if (!CreatePanes()) return false;
    // Missing help is only reported, while a pane that cannot be created makes the initialization
    // fail.
    if (!help_.OpenHelpTitle(folder_)) ShowMessage("Problem with help initialization", "Error");
    return true;
}

bool CDOTDialog::CreatePanes() {
    // The list box has no window yet. OnBookmarks fills it once its dialog has been created.
    mainPane_.SetBookmarkListBox(bookmarks_.List());
    mainPane_.SetPopupTitle(popupTexts_);
    mainPane_.SetLeftPane(strip_);
    mainPane_.SetRightPane(companion_);
    constexpr DWORD kScrolling = CDOTViewPane::kScrollingStyle;
    return CreatePane(mainPane_, IDC_MAIN_PLACE, kScrolling, descriptions_) &&
           CreatePane(strip_, IDC_STRIP_PLACE, CDOTViewPane::kStripStyle, descriptions_) &&
           CreatePane(companion_, IDC_COMPANION_PLACE, kScrolling, companionTexts_);
}

bool CDOTDialog::CreatePane(CDOTViewPane& pane, int placeId, DWORD style,
                            const SharedTitle& title) {
    pane.SetFollowByContext(true);
    // PlacePane runs first, as an argument, so the pane is registered for resizing before its
    // window exists. The title is set only if that window could be created.
    return pane.CreatePaneWindow(Handle(), style, PlacePane(pane, placeId)) && pane.SetTitle(title);
}

bool CDOTDialog::RouteMessage(winkit::MessageKey key) {
    static constexpr winkit::MapEntry<CDOTDialog> kMap[] = {
        {winkit::Command(IDC_BACK), &CDOTDialog::OnBack},
        {winkit::Command(IDC_SEARCH), &CDOTDialog::OnSearch},
        {winkit::Command(IDC_BOOKMARKS), &CDOTDialog::OnBookmarks},
        {winkit::Command(IDC_PROFESSION), &CDOTDialog::OnContents},
        {winkit::Command(IDC_INDUSTRY), &CDOTDialog::OnIndustry},
        {winkit::Command(IDC_OPEN_HELP), &CDOTDialog::OnHelp},
    };
    return winkit::Route(*this, kMap, key) || CDOTBrowserDialog::RouteMessage(key);
}

void CDOTDialog::OnBookmarks() {
    // Filled only on creation; a window that still exists is just shown again.
    if (!bookmarks_.Exists() && bookmarks_.Create(Handle())) mainPane_.FillBookmarkList();
    bookmarks_.Show();
    bookmarks_.Focus();
}

void CDOTDialog::OnHelp() {
    if (!help_.Exists()) help_.Create(Handle());
    help_.Show();
    help_.Focus();
}
