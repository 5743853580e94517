/*
 * Shows the help title in a main pane and a strip, with a search that works on the same title.
 * OpenHelpTitle must come before the window is created, since OnInitDialog gives the title to both
 * panes.
 */
#include "encyclopedia/dialogs/help_dialog.h"

#include "encyclopedia/resources/resource.h"

CDOTHelpDialog::CDOTHelpDialog(HWND parent)
    : CDOTBrowserDialog(IDD_HELP, parent,
                        {IDOK, IDC_HELP_BACK, IDC_HELP_SEARCH, IDC_HELP_CONTENTS}) {}

bool CDOTHelpDialog::OpenHelpTitle(const std::string& folder) {
    // The encyclopedia calls this each time its window is created, while the title may still be
    // open from the last time.
    if (title_) return true;
    if (!OpenTitleFile(title_, folder + "DOTDAT04.T14")) return false;
    search_.SetTitle(title_);
    return true;
}

void CDOTHelpDialog::CloseHelpTitle() {
    CWnd::DestroyWindow();
    // The search holds the title too, so it has to let go before the reset can close the file.
    search_.SetTitle(nullptr);
    title_.reset();
}

bool CDOTHelpDialog::OnInitDialog() {
    CDOTBrowserDialog::OnInitDialog();
    mainPane_.CreatePaneWindow(Handle(), CDOTViewPane::kScrollingStyle,
                               PlacePane(mainPane_, IDC_HELP_PANE_PLACE));
    strip_.CreatePaneWindow(Handle(), CDOTViewPane::kStripStyle,
                            PlacePane(strip_, IDC_HELP_STRIP_PLACE), "Title", 0);
    mainPane_.SetLeftPane(strip_);
    return mainPane_.SetTitle(title_) && strip_.SetTitle(title_);
}

bool CDOTHelpDialog::RouteMessage(winkit::MessageKey key) {
    static constexpr winkit::MapEntry<CDOTHelpDialog> kMap[] = {
        {winkit::Command(IDC_HELP_BACK), &CDOTHelpDialog::OnBack},
        {winkit::Command(IDC_HELP_SEARCH), &CDOTHelpDialog::OnSearch},
        {winkit::Command(IDC_HELP_CONTENTS), &CDOTHelpDialog::OnContents},
    };
    // Commands not listed here, such as those of OK and Cancel, are left to the base class.
    return winkit::Route(*this, kMap, key) || CDOTBrowserDialog::RouteMessage(key);
}
