#include "encyclopedia_fixture.h"

namespace {

std::string SlotName(int slot) { return "Bookmark " + std::to_string(slot); }

// An empty text leaves its slot out.
void Store(const Texts& values) {
    for (int slot = 0; slot < std::ssize(values); ++slot) {
        if (values[slot].empty()) continue;
        RegSetKeyValueA(HKEY_CURRENT_USER, kBookmarkKey, SlotName(slot).c_str(), REG_SZ,
                        values[slot].c_str(), values[slot].size() + 1);
    }
}

// Up to the last slot in use; a gap is an empty text.
Texts Stored() {
    Texts values;
    for (int slot = 0; slot <= 20; ++slot) {
        char text[200] = "";
        DWORD size = sizeof text;
        RegGetValueA(HKEY_CURRENT_USER, kBookmarkKey, SlotName(slot).c_str(), RRF_RT_REG_SZ,
                     nullptr, text, &size);
        values.push_back(text);
    }
    while (!values.empty() && values.back().empty()) values.pop_back();
    return values;
}

class Bookmarks : public EncyclopediaTest {
protected:
    void OpenList() {
        Open();
        dialog_ = OpenWith(IDC_BOOKMARKS, "Occupation Bookmarks");
        list_ = GetDlgItem(dialog_, IDC_BOOKMARK_LIST);
    }

    HWND dialog_ = nullptr;
    HWND list_ = nullptr;
};

TEST_F(Bookmarks, SurviveCleanupAndUnloadWithTheirWholeContext) {
    OpenList();
    EXPECT_EQ(ListItems(list_), Texts{});
    Follow(main_, "313");
    Command(main_, ID_SET_BOOKMARK);
    const HWND search = OpenWith(IDC_SEARCH, kSearchCaption);
    Find(search, "rockets");
    DoubleClickLine(GetDlgItem(search, IDC_MATCH_LIST), 0);
    Command(main_, ID_SET_BOOKMARK);
    EXPECT_EQ(ListItems(list_), (Texts{"Baker", "Astronaut"}));

    library_->Cleanup();
    EXPECT_EQ(Stored(), (Texts{"313", kLongContext}));
    library_.emplace();
    OpenList();
    EXPECT_EQ(ListItems(list_), (Texts{"Baker", "Astronaut"}));
    EXPECT_EQ(ShownLabels(window_), InStep("top"));
    DoubleClickLine(list_, 1);
    EXPECT_EQ(ShownLabel(main_), kLongContext);
}

TEST_F(Bookmarks, CloseBoxGoesToTheSelectedOneAsOneBackStep) {
    Store({"075", "313"});
    OpenList();
    ClickButton(dialog_, IDC_GO_TO_BOOKMARK);
    EXPECT_EQ(ShownLabels(window_), InStep("top"));
    SelectLine(list_, 1);
    SendMessageA(dialog_, WM_CLOSE, 0, 0);
    EXPECT_EQ(ShownLabels(window_), InStep("313"));
    ClickButton(dialog_, IDOK);
    EXPECT_FALSE(IsWindow(dialog_));
    ClickButton(window_, IDC_BACK);
    EXPECT_EQ(ShownLabels(window_), InStep("top"));
}

TEST_F(Bookmarks, TwentiethDropsTheOldest) {
    Texts values;
    for (int clerk = 0; clerk < 19; ++clerk)
        values.push_back(std::to_string(kFirstClerkNumber + clerk));
    Store(values);
    OpenList();
    Command(main_, ID_SET_BOOKMARK);
    EXPECT_EQ(ListItems(list_).at(0), "Clerk 1");
    ClickButton(window_, IDOK);
    values.erase(values.begin());
    values.push_back("top");
    EXPECT_EQ(Stored(), values);
}

TEST_F(Bookmarks, UnloadableOnesHideNothingAndAreKeptThroughARemoval) {
    const std::string overlong(150, 'x');
    Store({"gone", "075", "", overlong, "313", "1234.56"});
    OpenList();
    EXPECT_EQ(ListItems(list_), (Texts{"Nurse", "Baker", "Cook"}));

    ClickButton(dialog_, IDC_REMOVE_BOOKMARK);
    SelectLine(list_, 1);
    ClickButton(dialog_, IDC_REMOVE_BOOKMARK);
    EXPECT_EQ(ListItems(list_), (Texts{"Nurse", "Cook"}));
    EXPECT_EQ(SelectedLine(list_), 0);
    DoubleClickLine(list_, 1);
    EXPECT_EQ(ShownLabel(main_), "1234.56");

    ClickButton(window_, IDOK);
    EXPECT_EQ(Stored(), (Texts{"gone", "075", overlong, "1234.56"}));
}

}  // namespace
