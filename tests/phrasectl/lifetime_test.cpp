// The built control against a host that calls back, or lets go, at the worst moments.

#include "control_fixture.h"
#include "support/control_container.h"

namespace {

using namespace sample;

class Lifetime : public ControlFixture {
protected:
    // RunWordloom focuses a dialog that is there, and cannot open one while the loading goes on.
    void ExpectToCountAsOpen(bool withDialog = true) {
        EXPECT_FALSE(control_->SetContext(2));
        EXPECT_FALSE(control_->Ask(DISPID_ZEMOLE_SETZEMDIRECTORY, std::string("elsewhere")));
        EXPECT_FALSE(control_->Ask(DISPID_ZEMOLE_SETTWDIRECTORY, std::string("elsewhere")));
        EXPECT_EQ(control_->Run(ZEMOLE_RUN_MODELESS), withDialog);
        ++checks_;
    }

    void ReleaseInEvents() {
        control_->OnEvent([this](DISPID) {
            control_->Release();
            PumpFor(50);
            EXPECT_FALSE(AllObjectsAreGone());
        });
    }

    int checks_ = 0;
};

TEST_F(Lifetime, OnlyTheControlThatStartedTheSkinIsReady) {
    control_->Call(DISPID_ZEMOLE_INITFL, 0L);
    {
        PhraseControl second;
        second.Start(folder_.Path());
        EXPECT_FALSE(second.Run(ZEMOLE_RUN_MODELESS));
    }
    EXPECT_TRUE(control_->Run(2));  // Any type but 1 is the modeless one.
    EXPECT_TRUE(InsertPhrasesWindow());
}

// The false answers that come without a message, which a host can only tell apart by its calls.
TEST_F(Lifetime, AnUnknownContextOrAMissingInitFLMakesOnlyTheRunAnswerFalse) {
    for (const long context : {0L, 2L, 5L, 199L}) {
        EXPECT_TRUE(control_->SetContext(context)) << context;
        EXPECT_FALSE(control_->Run(ZEMOLE_RUN_MODELESS)) << context;
        EXPECT_FALSE(control_->Run(ZEMOLE_RUN_INSERT_ALL)) << context;
    }
    PhraseControl unstarted;
    for (const DISPID folder : {DISPID_ZEMOLE_SETZEMDIRECTORY, DISPID_ZEMOLE_SETTWDIRECTORY})
        EXPECT_TRUE(unstarted.Ask(folder, folder_.Path()));
    EXPECT_TRUE(unstarted.SetContext(1));
    EXPECT_FALSE(unstarted.Run(ZEMOLE_RUN_MODELESS));
    EXPECT_FALSE(unstarted.Run(ZEMOLE_RUN_INSERT_ALL));
    EXPECT_EQ(user_.TakeBoxes(), std::vector<ShownBox>{});

    EXPECT_TRUE(control_->SetContext(1));
    EXPECT_TRUE(control_->Open());
}

TEST_F(Lifetime, BothDialogsAndTheLoadingCountAsOpen) {
    const HWND dialog = control_->Open();
    SetFocus(host_.Handle());
    ExpectToCountAsOpen();
    EXPECT_EQ(InsertPhrasesWindow(), dialog);
    EXPECT_TRUE(GetFocus() == dialog || IsChild(dialog, GetFocus()));
    Click(IDOK);

    control_->OnEvent([this](DISPID) { ExpectToCountAsOpen(); });
    user_.When("Insert Phrases", [](HWND) { Click(IDC_INSERT); });
    EXPECT_TRUE(control_->Run(ZEMOLE_RUN_INSERT_ALL));

    DeleteFileA((folder_.Path() + "ZemDat03.dbf").c_str());
    user_.When("ZEMOLE", [this](HWND box) {
        ExpectToCountAsOpen(false);
        SendMessageA(box, WM_CLOSE, 0, 0);
    });
    EXPECT_FALSE(control_->Run(ZEMOLE_RUN_MODELESS));
    EXPECT_EQ(checks_, 3);
    EXPECT_TRUE(control_->SetContext(2));
}

TEST_F(Lifetime, OutlivesItsReleaseInAnEventOfTheModelessDialog) {
    const HWND dialog = control_->Open();
    ReleaseInEvents();
    Choose(IDC_SECTION, kDuties);
    EXPECT_TRUE(PumpUntil(AllObjectsAreGone));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(state_.Load(1).GetCurrentSection(), kDuties);
}

TEST_F(Lifetime, OutlivesItsReleaseDuringAModalRun) {
    ReleaseInEvents();
    user_.When("Insert Phrases", [](HWND) { Click(IDC_INSERT); });
    EXPECT_TRUE(control_->Run(ZEMOLE_RUN_INSERT_ALL));
    EXPECT_TRUE(PumpUntil(AllObjectsAreGone));
}

TEST_F(Lifetime, OutlivesItsContainerInOnClick) {
    auto container =
        std::make_unique<ControlContainer>(host_.Handle(), control_->Object(), RECT{0, 0, 80, 30});
    control_->Call(DISPID_ZEMOLE_SETSENDONCLICKNOTIFY, true);
    control_->OnEvent([&](DISPID) {
        container.reset();
        control_->Release();
        EXPECT_FALSE(AllObjectsAreGone());
    });
    ClickAt(container->Button(), {5, 5});
    EXPECT_TRUE(PumpUntil(AllObjectsAreGone));
}

TEST_F(Lifetime, TheHostMayCloseTheDialogAndMoveOnInAnEvent) {
    const HWND dialog = control_->Open();
    control_->OnEvent([&](DISPID) {
        DestroyWindow(dialog);
        EXPECT_TRUE(control_->SetContext(0));
    });
    Choose(IDC_SECTION, kDuties);
    control_->OnEvent(nullptr);

    control_->SetContext(1);
    control_->Open();
    EXPECT_EQ(Phrases(), (Texts{"Baked bread.", "Decorated cakes."}));
}

}  // namespace
