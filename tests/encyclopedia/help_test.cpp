#include "encyclopedia_fixture.h"

namespace {

using Help = OpenEncyclopediaTest;

Texts HelpOn(const std::string& context) { return {"heading " + context, context}; }

TEST_F(Help, BrowsesItsOwnTitleEachTimeItIsOpened) {
    for (int round = 0; round < 2; ++round) {
        const HWND help = OpenWith(IDC_OPEN_HELP, "Help");
        const HWND pane = PanesOf(help).at(1);
        for (const int button : {IDC_HELP_BACK, IDC_HELP_CONTENTS}) {
            Follow(pane, "helpfind");
            EXPECT_EQ(ShownLabels(help), HelpOn("helpfind"));
            ClickButton(help, button);
            EXPECT_EQ(ShownLabels(help), HelpOn("helptop"));
        }
        EXPECT_EQ(MenuItems(pane), Texts{"Copy Selection"});
        ClickButton(help, IDOK);
        EXPECT_FALSE(IsWindow(help));
    }
    EXPECT_EQ(ShownLabels(window_), InStep("top"));
}

TEST_F(Help, SearchShowsHitsAndEachJumpIsOneBackStep) {
    const HWND help = OpenWith(IDC_OPEN_HELP, "Help");
    for (const auto& [query, title] :
         {std::pair{"words", "Searching"}, {"read", "Help Contents"}}) {
        ClickButton(help, IDC_HELP_SEARCH);
        const HWND search = FindTopWindow("Search Help Topics");
        EXPECT_EQ(Find(search, query), Texts{title});
        DoubleClickLine(GetDlgItem(search, IDC_MATCH_LIST), 0);
        EXPECT_GT(HitPixels(PanesOf(help).at(1)), 0);
    }
    for (const char* context : {"helpfind", "helptop"}) {
        ClickButton(help, IDC_HELP_BACK);
        EXPECT_EQ(ShownLabels(help), HelpOn(context));
    }
    EXPECT_STREQ(library_->Fetch(1)[0].title, "") << "help topics reached the host";
}

}  // namespace
