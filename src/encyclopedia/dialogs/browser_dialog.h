// What the encyclopedia and its help share: a resizable modeless window with a main pane under a
// title strip, a row of buttons along the bottom, and a search dialog for the main pane's title.
// Closing destroys the window; the object and its titles stay for the next one.
#pragma once

#include <string>
#include <vector>

#include "encyclopedia/dialogs/search_dialog.h"
#include "encyclopedia/pane/view_pane.h"
#include "winkit/dialog.h"

class CDOTBrowserDialog : public CDialog {
public:
    // An information box, owned by the window when there is one.
    void ShowMessage(const std::string& text, const char* caption) const;

protected:
    CDOTBrowserDialog(int templateId, HWND parent, std::vector<int> buttonIds);

    // False when `title` is open already, or, after showing the user the path, when it cannot be.
    bool OpenTitleFile(SharedTitle& title, const std::string& path) const;

    // Gives `pane` the rectangle of the hidden label `placeId`, which it returns, and makes it
    // follow the window's size.
    RECT PlacePane(CDOTViewPane& pane, int placeId);

    // Shows and focuses the search window, after creating it when need be.
    void OnSearch();
    virtual void OnSearchWindowCreated() {}
    void OnBack() { mainPane_.GoBack(); }
    void OnContents() { mainPane_.JumpToContents(); }

    bool OnInitDialog() override;
    void OnOK() override { DestroyWindow(); }
    void OnCancel() override { DestroyWindow(); }
    void OnDestroy() override;
    void OnSize(UINT kind, SIZE client) override;
    void OnGetMinMaxInfo(MINMAXINFO& limits) override;

    CDOTViewPane mainPane_;
    CDOTViewPane strip_;
    CDOTSearchDialog search_;

private:
    void MoveButtons(LONG top) const;

    const std::vector<int> buttonIds_;
    std::vector<CDOTViewPane*> panes_;
    bool ready_ = false;
    POINT minimumSize_{100, 100};
    LONG buttonRowDepth_ = 0;  // From the top of the buttons to the bottom of the client area.
};
