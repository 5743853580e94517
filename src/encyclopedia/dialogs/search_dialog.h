// "Search All Job Descriptions": the user's full-text search of a title. The object also runs the
// host's searches, for which it needs no window.
#pragma once

#include <memory>
#include <string>

#include "encyclopedia/dialogs/search_result.h"
#include "encyclopedia/dialogs/topic_list_dialog.h"

class CDOTSearchDialog : public CDOTTopicListDialog {
public:
    explicit CDOTSearchDialog(HWND parent = nullptr);

    // Forgets what was found in the previous title.
    void SetTitle(SharedTitle title);
    const CEdit& QueryEdit() const { return queryEdit_; }

    // The number of matches kept. With 0 the previous result stays.
    int HostSearch(const std::string& query, bool allWords);
    // Hands out the latest result, the host's or the user's; see SearchResult::Fill.
    void FetchResults(const DOTSearchResults& results) const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnCancel() override { DestroyWindow(); }
    bool RouteMessage(winkit::MessageKey key) override;
    void ShowTopic(int line, CDOTViewPane& pane) override;

private:
    void OnFind();
    void RunQuery();
    void ListMatches(std::shared_ptr<const SearchResult> result);
    void EnableButtons(bool enabled) const;

    SharedTitle title_;
    std::shared_ptr<const SearchResult> latest_;
    std::shared_ptr<const SearchResult> listed_;  // A search by the host leaves this one alone.

    std::string query_;
    bool allWords_ = false;
    bool autoClose_ = false;
    CEdit queryEdit_;
};
