// CDOTViewPane: a window that shows one region of a topic, and lets the user scroll, select, copy
// and follow hotspots.
//
// A main pane leads up to two linked panes, a title strip and a companion. They follow its jumps
// and each notes one place for every place that it notes, so Back keeps all of them in step. Popups
// are panes too. A jump in a linked pane or a popup is carried out by the pane that leads it.
//
// A jump that fails returns false and changes nothing. Without a window a pane has no viewer, and
// its calls do nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "encyclopedia/pane/bookmark_list.h"
#include "encyclopedia/pane/history.h"
#include "encyclopedia/pane/shared_title.h"
#include "viewer/records/hotspot_info.h"
#include "viewer/records/selection_steps.h"
#include "viewer/tidewell/viewer_lifecycle.h"
#include "winkit/controls.h"
#include "winkit/gdi.h"

struct HiliteHandle;

class CDOTViewPane : public CWnd {
public:
    static constexpr DWORD kScrollingStyle =
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
    static constexpr DWORD kStripStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

    ~CDOTViewPane() override;

    bool CreatePaneWindow(HWND parent, DWORD style, const RECT& rect, const char* text = "Data",
                          DWORD exStyle = WS_EX_CLIENTEDGE);

    // Loads the bookmarks and shows the contents topic. False when no viewer could be made.
    bool SetTitle(SharedTitle title);

    // The links, titles and controls given here are dropped with the pane's window.
    // Link a pane before giving it its title, so that it never shows the wrong region.
    void SetLeftPane(CDOTViewPane& strip);
    void SetRightPane(CDOTViewPane& companion);
    // Where popup hotspots lead; by default into the pane's own title.
    void SetPopupTitle(SharedTitle title) { popupTitle_ = std::move(title); }
    // The search whose hits JumpToTopicAddress marks.
    void SetHitSource(std::shared_ptr<HiliteHandle> hits) { hitSource_ = std::move(hits); }
    // The control that "Copy to Search" fills.
    void SetSearchEdit(const CEdit& edit) { searchEdit_ = &edit; }
    // Makes the pane keep bookmarks, listed in `list` while that has a window. Call before
    // SetTitle.
    void SetBookmarkListBox(const CListBox& list) { bookmarkListBox_ = &list; }
    // Linked panes follow a search jump by its context string, which holds across titles.
    void SetFollowByContext(bool on) { followByContext_ = on; }
    void SetCloseOnClick(bool on) { closeOnClick_ = on; }

    // The pane keeps its distances to the edges of the dialog's client area.
    void SetPlacement(const RECT& rect) { placement_ = rect; }
    void SetMargins(LONG left, LONG top, LONG right, LONG bottom);
    void ComputeMargins(const RECT& dialogClient);
    void Reposition(const RECT& dialogClient);

    // These two leave no trace in the history.
    bool JumpToContext(const std::string& context);
    bool JumpToContents();
    // Back undoes these two.
    bool JumpToHotspotTarget(uint32_t contextHash);
    bool JumpToTopicAddress(TextAddress address);
    void GoBack();

    // False for a kind of hotspot that panes do not know.
    bool ActivateHotspot(const HotspotInfo& hotspot);
    // `hotspot` is in the pane's client coordinates.
    void ShowPopup(const RECT& hotspot, uint32_t contextHash);
    void ClosePopup();

    // Lines count as the list box shows them.
    void AddBookmark();
    void RemoveBookmark(int line);
    void GoToBookmark(int line);
    void FillBookmarkList() const;

protected:
    bool RouteMessage(winkit::MessageKey key) override;
    void OnDestroy() override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnSetFocus() override { OnFocusChange(); }
    void OnKillFocus() override { OnFocusChange(); }
    UINT OnGetDlgCode() override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    void OnKeyDown(UINT key) override;
    void OnKeyUp(UINT key) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;
    void OnLButtonDblClk(UINT keys, POINT point) override;
    void OnRButtonUp(UINT keys, POINT point) override;
    void OnHScroll(UINT code, int position) override { Scroll(SB_HORZ, code, position); }
    void OnVScroll(UINT code, int position) override { Scroll(SB_VERT, code, position); }

private:
    static constexpr COLORREF kPaleYellow = RGB(255, 255, 225);

    // view_pane.cpp
    bool CreateViewer(SharedTitle title);
    void Follow(CDOTViewPane& leader, Region region, COLORREF background);
    std::vector<CDOTViewPane*> LinkedPanes() const;
    CDOTViewPane& Leader() { return owner_ ? *owner_ : *this; }
    void OnFocusChange();
    void InvalidateFocusFrame() const;

    // view_pane_navigation.cpp
    ViewPlace CurrentPlace() const;
    bool ShowPlace(const ViewPlace& place);
    bool ShowRecord(RecordAddress record) { return ShowPlace({record, region_}); }
    bool ShowHotspotTarget(uint32_t contextHash);
    bool ShowTopicAddress(TextAddress address);
    void PushHistory(const ViewPlace& left);
    void ApplyHighlights();

    // view_pane_scrolling.cpp; `bar` is SB_HORZ or SB_VERT.
    void Relayout();
    void LayOutTopic();
    void UpdateScrollBars();
    bool FitScrollBar(int bar);
    void SetScrollPage(int bar, int range);
    bool FixHorzScrollRange();
    void UpdateThumbs();
    void Scroll(int bar, UINT code, int position = 0);

    // view_pane_input.cpp
    std::optional<HotspotInfo> HotspotAt(POINT point);
    PointInfo InfoAt(POINT point);
    void Select(SelectKind kind, POINT point, SelectPhase phase);
    void ScrollTowards(POINT point);
    void FinishSelection(POINT point);
    void OnCaptureLost();
    void ScrollByKey(UINT code);
    void OnSidewaysKey(bool forward);
    void OnSpaceKey();

    // view_pane_menu.cpp
    bool CopySelection();
    void OnCopySelection() { CopySelection(); }
    void OnCopyToSearch();

    // view_pane_popup.cpp
    void ShowBeside(POINT anchor);
    void CloseIfPopup();

    // view_pane_bookmarks.cpp
    void LoadBookmarks();
    void SaveBookmarks() const;
    void ResetRings();

    SharedTitle title_;
    SharedTitle popupTitle_;
    std::shared_ptr<HiliteHandle> hitSource_;
    winkit::Brush hitBrush_;
    ViewerPtr viewer_;
    RecordAddress currentRecord_ = kNoAddress;
    Region region_ = Region::kScrolling;
    COLORREF background_ = kPaleYellow;

    CDOTViewPane* owner_ = nullptr;   // The pane that leads this one.
    CDOTViewPane* opener_ = nullptr;  // The pane whose popup this is.
    CDOTViewPane* left_ = nullptr;
    CDOTViewPane* right_ = nullptr;
    std::unique_ptr<CDOTViewPane> popup_;
    const CEdit* searchEdit_ = nullptr;
    const CListBox* bookmarkListBox_ = nullptr;
    bool followByContext_ = false;
    bool closeOnClick_ = false;

    std::optional<RECT> placement_;
    RECT margins_{};
    bool fixedHeight_ = false;

    bool selecting_ = false;
    std::optional<RECT> pressedHotspot_;
    bool horizontalMode_ = false;  // Shift is held.

    History history_;
    std::optional<BookmarkList> bookmarks_;
};
