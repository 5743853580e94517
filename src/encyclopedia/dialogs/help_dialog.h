// "Help": the encyclopedia's help title, with Back, Contents and a search of its own.
#pragma once

#include <string>

#include "encyclopedia/dialogs/browser_dialog.h"

class CDOTHelpDialog : public CDOTBrowserDialog {
public:
    explicit CDOTHelpDialog(HWND parent = nullptr);
    ~CDOTHelpDialog() override { CloseHelpTitle(); }

    // True at once when it is open already.
    bool OpenHelpTitle(const std::string& folder);
    // Closes the window first.
    void CloseHelpTitle();

protected:
    bool OnInitDialog() override;
    bool RouteMessage(winkit::MessageKey key) override;
    void OnSearchWindowCreated() override { search_.SetText("Search Help Topics"); }

private:
    SharedTitle title_;
};
