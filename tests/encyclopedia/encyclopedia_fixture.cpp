#include "encyclopedia_fixture.h"

#include <algorithm>

#include "winkit/window_query.h"

namespace {

Texts openMenuItems;

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR, DWORD) {
    const HWND menuWindow = FindWindowA("#32768", nullptr);
    if (!IsWindowVisible(menuWindow)) return;
    const auto menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
    openMenuItems.clear();
    for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        char text[64] = "";
        GetMenuStringA(menu, item, text, sizeof text, MF_BYPOSITION);
        openMenuItems.push_back(text);
    }
    EndMenu();
}

}  // namespace

std::vector<HWND> PanesOf(HWND dialog) {
    std::vector<HWND> panes = ChildWindows(dialog);
    std::erase_if(panes, [](HWND child) {
        const std::string text = winkit::WindowText(child);
        return text != "Data" && text != "Title";
    });
    std::ranges::sort(panes, {}, [](HWND pane) { return winkit::WindowRect(pane).top; });
    return panes;
}

Texts ShownLabels(HWND dialog) {
    Texts labels;
    for (const HWND pane : PanesOf(dialog)) labels.push_back(ShownLabel(pane));
    return labels;
}

Texts InStep(const std::string& context) {
    return {"about " + context, "heading " + context, context};
}

void Follow(HWND pane, const std::string& context) {
    const std::optional<POINT> hotspot = FindLabel(pane, "to " + context);
    ASSERT_TRUE(hotspot) << "no hotspot leads to " << context;
    ClickAt(pane, *hotspot);
}

Texts MenuItems(HWND pane) {
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, ReadOpenMenu);
    SendMouse(pane, WM_RBUTTONUP, {50, 20});
    KillTimer(nullptr, timer);
    return std::exchange(openMenuItems, {});
}

void Command(HWND pane, int id) { SendMessageA(pane, WM_COMMAND, id, 0); }

Texts Find(HWND search, const std::string& query) {
    SetDlgItemTextA(search, IDC_QUERY, query.c_str());
    ClickButton(search, IDC_FIND);
    return ListItems(GetDlgItem(search, IDC_MATCH_LIST));
}

int HitPixels(HWND pane) {
    return std::ranges::count_if(ClientPixels(pane), [](COLORREF pixel) {
        return GetRValue(pixel) == 255 && GetGValue(pixel) < 100 && GetBValue(pixel) < 100;
    });
}

EncyclopediaTest::EncyclopediaTest() { RegDeleteKeyA(HKEY_CURRENT_USER, kBookmarkKey); }

EncyclopediaTest::~EncyclopediaTest() {
    EXPECT_EQ(user_.TakeBoxes(), Boxes{});
    if (library_) library_->Cleanup();
}

int EncyclopediaTest::Initialize(const std::string& folder) {
    return library_->Initialize(host_.Handle(), CString(folder.c_str()));
}

void EncyclopediaTest::Open() {
    ASSERT_EQ(Initialize(), 1);
    ASSERT_EQ(library_->DialogModeless(), 1);
    window_ = FindTopWindow(kEncyclopediaCaption);
    const std::vector<HWND> panes = PanesOf(window_);
    ASSERT_EQ(panes.size(), 3u);
    companion_ = panes[0];
    strip_ = panes[1];
    main_ = panes[2];
}

HWND EncyclopediaTest::OpenWith(int button, const char* caption) {
    ClickButton(window_, button);
    const HWND opened = FindTopWindow(caption);
    EXPECT_NE(opened, nullptr) << caption;
    return opened;
}
