// "Occupation Bookmarks": lists a pane's bookmarks, goes to them and removes them.
#pragma once

#include "encyclopedia/dialogs/topic_list_dialog.h"

class CDOTBookmarkDialog : public CDOTTopicListDialog {
public:
    explicit CDOTBookmarkDialog(HWND parent = nullptr);

protected:
    bool RouteMessage(winkit::MessageKey key) override;
    void ShowTopic(int line, CDOTViewPane& pane) override { pane.GoToBookmark(line); }

private:
    void OnRemoveTopic();
};
