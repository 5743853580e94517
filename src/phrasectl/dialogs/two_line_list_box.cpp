#include "phrasectl/dialogs/two_line_list_box.h"

#include "skin/core/defaults.h"
#include "winkit/gdi.h"
#include "winkit/geometry.h"

namespace {

constexpr UINT_PTR kTipTimer = 100;
constexpr UINT kTipDelayMilliseconds = 500;
constexpr LONG kTipOffset = 10;

}  // namespace

bool RepeatedMoveFilter::IsRepeat(POINT point) {
    const POINT last = std::exchange(last_, point);
    return last.x == point.x && last.y == point.y;
}

CTwoLineListBox::CTwoLineListBox() { tip_.SetTipProps(SubGetWndProps().tip); }

void CTwoLineListBox::PreSubclassWindow() {
    buttonUp_ = true;
    hoveredItem_ = kNoItem;
}

void CTwoLineListBox::OnDestroy() {
    HideItemTip();
    Default();
}

void CTwoLineListBox::SetItems(const std::vector<std::string>& texts) {
    const winkit::RedrawPause pause(*this);
    ResetContent();
    const winkit::WindowDc dc(Handle());
    const TwoLineRuler ruler(dc.Handle(), Item(kNoItem), ClientRect());
    const winkit::DirectList list(Handle());
    for (const std::string& text : texts) {
        heightOfNewItem_ = ruler.HeightOf(text);
        list.Add(text);
    }
    heightOfNewItem_.reset();
}

LRESULT CTwoLineListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
    // Columns are measured only once, when the window is made and has no font yet.
    if (message == WM_SETFONT && IsMultiColumn()) Send(LB_SETITEMHEIGHT, 0, Measure(kNoItem));
    return result;
}

TwoLineItem CTwoLineListBox::Item(int line) const {
    return {.text = line == kNoItem ? std::string() : GetText(line),
            .font = reinterpret_cast<HFONT>(Send(WM_GETFONT)),
            .sideBitmap = sideBitmap_,
            .hovered = line == hoveredItem_,
            .listStyle = Style()};
}

LONG CTwoLineListBox::Measure(int line) const {
    const winkit::WindowDc dc(Handle());
    const TwoLineItem item = Item(line);
    return TwoLineRuler(dc.Handle(), item, ClientRect()).HeightOf(item.text);
}

void CTwoLineListBox::MeasureItem(MEASUREITEMSTRUCT& item) {
    if (heightOfNewItem_)
        item.itemHeight = *heightOfNewItem_;
    else
        item.itemHeight = Measure(IsMultiColumn() ? kNoItem : static_cast<int>(item.itemID));
}

void CTwoLineListBox::DrawItem(const DRAWITEMSTRUCT& item) {
    DrawTwoLineItem(item, Item(static_cast<int>(item.itemID)));
}

bool CTwoLineListBox::OnEraseBkgnd(HDC dc) {
    winkit::FillSolid(dc, ClientRect(), SubGetListProps().rgbListBack);
    return true;
}

void CTwoLineListBox::OnMouseMove(UINT keys, POINT point) {
    Default();
    static RepeatedMoveFilter filter;
    if (filter.IsRepeat(point)) return;
    if (sideBitmap_ != 0) TrackSideBitmap(point);
    if (keys != 0) return;

    const RECT client = ClientRect();
    if (buttonUp_ && PtInRect(&client, point))
        RestartTipTimer(point);
    else
        StopTipTimer();
}

void CTwoLineListBox::TrackSideBitmap(POINT point) {
    const winkit::WindowDc dc(Handle());
    const auto bitmapOf = [&](const RECT& item) {
        return SideBitmapRect(dc.Handle(), sideBitmap_, item);
    };
    const RECT column = bitmapOf(ClientRect());
    const int item =
        point.x >= column.left && point.x < column.right ? ItemFromPoint(point) : kNoItem;
    if (item == hoveredItem_) return;

    for (const int changed : {std::exchange(hoveredItem_, item), item}) {
        if (changed == kNoItem) continue;
        const RECT area = bitmapOf(GetItemRect(changed));
        InvalidateRect(Handle(), &area, FALSE);
    }
}

// The capture lets us see the mouse leave before the time is up.
void CTwoLineListBox::RestartTipTimer(POINT point) {
    SetTimer(Handle(), kTipTimer, kTipDelayMilliseconds, nullptr);
    HideItemTip();
    tipPoint_ = point;
    if (GetCapture() != Handle()) SetCapture(Handle());
}

void CTwoLineListBox::StopTipTimer() const {
    KillTimer(Handle(), kTipTimer);
    ReleaseOwnCapture();
}

void CTwoLineListBox::ReleaseOwnCapture() const {
    if (GetCapture() == Handle()) ReleaseCapture();
}

void CTwoLineListBox::OnTimer(UINT_PTR id) {
    if (id == kTipTimer) {
        ShowItemTip(tipPoint_);
        StopTipTimer();
    }
    Default();
}

void CTwoLineListBox::ShowItemTip(POINT point) {
    const int item = ItemFromPoint(point);
    if (item == kNoItem) return;
    const std::string text = hoveredItem_ != kNoItem ? fixedTip_ : GetText(item);
    POINT place{point.x + kTipOffset, point.y + kTipOffset};
    ClientToScreen(Handle(), &place);
    if (!text.empty() && !tip_.Show(place.x, place.y, text, Handle())) HideItemTip();
}

void CTwoLineListBox::OnKeyDown(UINT key) {
    HideItemTip();
    if (key == VK_SPACE && GetCurSel() != LB_ERR) {
        // The tip opens at the item's centre, unless the item is too low to allow for the offset.
        const RECT item = GetItemRect(GetCurSel());
        const POINT center = winkit::Center(item);
        ShowItemTip({center.x - kTipOffset, std::max(center.y - kTipOffset, item.top)});
    }
    Default();
}

void CTwoLineListBox::SetButtonUp(bool up) {
    HideItemTip();
    buttonUp_ = up;
}

void CTwoLineListBox::OnLButtonDown(UINT, POINT) {
    SetButtonUp(false);
    StopTipTimer();
    Default();
}

void CTwoLineListBox::OnRButtonDown(UINT keys, POINT point) {
    CTwoLineListBox::OnLButtonDown(keys, point);
}

void CTwoLineListBox::OnLButtonUp(UINT, POINT) {
    SetButtonUp(true);
    Default();
}

void CTwoLineListBox::OnRButtonUp(UINT keys, POINT point) {
    CTwoLineListBox::OnLButtonUp(keys, point);
}
