// Both libraries in one process, each with its own engine on the same title file.

#include <optional>

#include "phrasectl/occupation/find_fixture.h"
#include "support/encyclopedia_library.h"

namespace {

// Gives the control a section whose title is a copy of the fixture's title under a DOTDAT name, in
// the folder that the encyclopedia is also started on. The control is created and opened only
// after the files and the remembered titles are in place.
class SideBySide : public FindFixture {
protected:
    static constexpr short kSharedSection = sample::kCount;

    SideBySide() {
        folder_.AddSection({.location = kSharedSection, .text = "Shared", .title = "DOTDAT01"});
        folder_.Write();
        for (const char* name : {"DOTDAT01.T14", "DOTDAT02.T14", "DOTDAT03.T14", "DOTDAT04.T14"})
            CopyFileA(TitlePath().c_str(), (folder_.Path() + name).c_str(), FALSE);
        state_.RememberTitles(1, kSharedSection, {{"Cook", sample::kCook}});
        NewControl(1);
        OpenOn(kSharedSection);
    }

    void OpenEncyclopedia() {
        library_.emplace();
        ASSERT_TRUE(library_->Initialize(host_.Handle(), CString(folder_.Path().c_str())));
        ASSERT_TRUE(library_->DialogModeless());
        PumpMessages();
    }

    void UnloadEncyclopedia() {
        library_->Cleanup();
        library_.reset();
    }

    std::string FoundByEncyclopedia(const char* query) {
        const auto results = library_->Fetch(library_->FreeSearch(query, TRUE));
        // Anything but exactly one result gives an empty text, so extra finds fail the comparison
        // as well.
        return results.size() == 1 ? results[0].title : "";
    }

    std::optional<EncyclopediaLibrary> library_;
};

TEST_F(SideBySide, EitherMayOpenTheTitleFirstAndEitherMayGoFirst) {
    EXPECT_EQ(Find("cleans"), Texts{"Janitor"});
    OpenEncyclopedia();
    EXPECT_EQ(FoundByEncyclopedia("bread"), "Baker");
    UnloadEncyclopedia();
    EXPECT_EQ(Find("leads"), Texts{"Principal"});

    // In the first half the control opened first and outlived the encyclopedia; from here the
    // encyclopedia opens first and outlives the control.
    NewControl(1);
    OpenEncyclopedia();
    OpenOn(kSharedSection);
    EXPECT_EQ(Find("bread"), Texts{"Baker"});
    control_.reset();
    EXPECT_EQ(FoundByEncyclopedia("cleans"), "Janitor");
    UnloadEncyclopedia();

    EXPECT_EQ(user_.TakeBoxes().size(), 0u);
    // Deleting fails while someone holds the file open without sharing deletion, so this shows
    // that neither engine left a handle behind.
    EXPECT_TRUE(DeleteFileA((folder_.Path() + "DOTDAT01.T14").c_str())) << "still open";
}

}  // namespace
