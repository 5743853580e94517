// "Occupational Encyclopedia": the object behind the library's exports. It holds the open titles,
// and its window shows an occupation's description under its heading and its companion text.
#pragma once

#include <string>

#include "encyclopedia/dialogs/bookmark_dialog.h"
#include "encyclopedia/dialogs/browser_dialog.h"
#include "encyclopedia/dialogs/help_dialog.h"

class CDOTDialog : public CDOTBrowserDialog {
public:
    // File names are appended to `folder` as it stands.
    explicit CDOTDialog(HWND parent = nullptr, std::string folder = {});
    ~CDOTDialog() override { CloseTitles(); }

    // Opens all three titles, or none.
    bool OpenTitles();
    // Closes the windows first, which saves the bookmarks.
    void CloseTitles();

    int FreeSearch(const std::string& query, bool allWords) {
        return search_.HostSearch(query, allWords);
    }
    void FetchSearchResults(const DOTSearchResults& results) const {
        search_.FetchResults(results);
    }

protected:
    bool OnInitDialog() override;
    bool RouteMessage(winkit::MessageKey key) override;
    void OnSearchWindowCreated() override { companion_.SetSearchEdit(search_.QueryEdit()); }

private:
    bool CreatePanes();
    bool CreatePane(CDOTViewPane& pane, int placeId, DWORD style, const SharedTitle& title);
    void OnIndustry() { mainPane_.JumpToContext("INDUSTRY"); }
    void OnBookmarks();
    void OnHelp();

    const std::string folder_;
    SharedTitle descriptions_;
    SharedTitle companionTexts_;
    SharedTitle popupTexts_;

    CDOTViewPane companion_;
    CDOTBookmarkDialog bookmarks_;
    CDOTHelpDialog help_;
};
