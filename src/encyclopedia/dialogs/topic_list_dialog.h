// What the search and bookmark dialogs share: a modeless window with a list of topics, one of which
// the user sends to a pane by a double click, Enter or Space.
#pragma once

#include "encyclopedia/pane/view_pane.h"
#include "winkit/controls.h"
#include "winkit/dialog.h"

class CDOTTopicListDialog : public CDialog {
public:
    // The pane must outlive the dialog's window.
    void SetPane(CDOTViewPane& pane) { pane_ = &pane; }
    const CListBox& List() const { return list_; }

    bool PreTranslateMessage(MSG& message) override;

protected:
    CDOTTopicListDialog(int templateId, int listId, HWND parent)
        : CDialog(templateId, parent), listId_(listId) {}

    // Shows the topic of `line` in `pane`.
    virtual void ShowTopic(int line, CDOTViewPane& pane) = 0;

    // Does nothing without a pane or a selected line.
    void OnGoToTopic();
    CDOTViewPane* Pane() const { return pane_; }

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override { exchange.Control(listId_, list_); }
    void OnOK() override { DestroyWindow(); }
    bool RouteMessage(winkit::MessageKey key) override;
    int OnVKeyToItem(UINT key) override;

private:
    int listId_;
    CListBox list_;
    CDOTViewPane* pane_ = nullptr;
};
