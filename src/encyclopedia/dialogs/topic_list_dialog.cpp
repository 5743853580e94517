#include "encyclopedia/dialogs/topic_list_dialog.h"

#include "winkit/cursor.h"

namespace {

// Any answer from 0 up would make the list box select that line.
constexpr int kKeyHandled = -2;

}  // namespace

bool CDOTTopicListDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return true;
}

void CDOTTopicListDialog::OnGoToTopic() {
    const int line = list_.GetCurSel();
    if (!pane_ || line == LB_ERR) return;
    const winkit::WaitCursor wait;
    ShowTopic(line, *pane_);
}

bool CDOTTopicListDialog::RouteMessage(winkit::MessageKey key) {
    const winkit::MapEntry<CDOTTopicListDialog> map[] = {
        {winkit::Notification(listId_, LBN_DBLCLK), &CDOTTopicListDialog::OnGoToTopic},
    };
    return winkit::Route(*this, map, key) || CDialog::RouteMessage(key);
}

// Enter in the list is left to the list; the dialog's keyboard handling would press a button.
bool CDOTTopicListDialog::PreTranslateMessage(MSG& message) {
    const bool enterInList = message.hwnd == list_.Handle() && message.wParam == VK_RETURN &&
                             (message.message == WM_KEYDOWN || message.message == WM_CHAR);
    return !enterInList && CDialog::PreTranslateMessage(message);
}

int CDOTTopicListDialog::OnVKeyToItem(UINT key) {
    if (key != VK_RETURN && key != VK_SPACE) return CDialog::OnVKeyToItem(key);
    OnGoToTopic();
    return kKeyHandled;
}
