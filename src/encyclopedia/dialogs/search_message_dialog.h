// "Search Message": the modal notice that a search found more topics than are listed.
#pragma once

#include <string>

#include "encyclopedia/resources/resource.h"
#include "winkit/dialog.h"

class CDOTSearchMsgDialog : public CDialog {
public:
    CDOTSearchMsgDialog(int foundCount, HWND parent)
        : CDialog(IDD_SEARCH_MESSAGE, parent), foundCount_(foundCount) {}

protected:
    bool OnInitDialog() override {
        CenterWindow();
        SetItemText(IDC_FULL_COUNT, std::to_string(foundCount_));
        return CDialog::OnInitDialog();
    }

private:
    int foundCount_;
};
