// Pictures beside titles whose names hold characters of the system's ANSI code page, and picture
// names that end in half a character of it. CTest runs this under code page 1252 and again under
// 932, and says which in ANSI_CODE_PAGE.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "image_view.h"
#include "support/temp_dir.h"
#include "viewer/imagewnd/bmp_file.h"
#include "viewer/imagewnd/image_registry.h"
#include "viewer/imagewnd/image_source.h"
#include "viewer/tidewell/viewer_layer.h"

using namespace titlebuilder;

namespace {

class PictureNames : public testing::Test {
protected:
    PictureNames() {
        const char* const expected = std::getenv("ANSI_CODE_PAGE");
        codePage_ = expected ? std::atoi(expected) : 1252;
        ViewerLayerInitialize(GetModuleHandleA(nullptr));
    }
    ~PictureNames() override {
        ImageRegistryFreeAll();
        ViewerLayerTerminate();
    }

    // A title named `name` in the scratch folder, beside red.bmp. The title is written under a
    // plain name first, as the writer may read names otherwise than the system's file calls.
    TitleRecord* OpenTitleBesidePicture(const std::string& name) const {
        TitleBuilder title;
        title.AddTopic("Empty").Add("text");
        title.Write(folder_.File("written.t14"));
        WriteWholeFile(folder_.File("red.bmp"), red_);
        if (!MoveFileA(folder_.File("written.t14").c_str(), folder_.File(name).c_str()))
            return nullptr;
        return TitleOpen(folder_.File(name), nullptr, 0, true);
    }

    UINT codePage_ = 1252;
    const TempDir folder_;
    const Bytes red_ = EncodeBmp(RedDib());
};

// In 932 both names hold a character whose second byte is that of a backslash: "table.t14" and
// "x table y.t14". The picture is looked for in the title's folder, not in a folder named after the
// title's first character.
TEST_F(PictureNames, APictureBesideATitleIsFoundWhateverTheTitleIsNamed) {
    ASSERT_EQ(GetACP(), codePage_);
    const std::vector<std::string> names =
        codePage_ == 932 ? std::vector<std::string>{"\x95\x5c.t14", "x\x95\x5cy.t14"}
                         : std::vector<std::string>{"Caf\xe9.t14", "x\xe9y.t14"};
    for (const std::string& name : names) {
        TitleRecord* title = OpenTitleBesidePicture(name);
        ASSERT_NE(title, nullptr) << testing::PrintToString(name);
        std::optional<ImageHandler> handler;
        EXPECT_TRUE(LoadImageData(handler, nullptr, title, "red.bmp"))
            << testing::PrintToString(name);
        TitleClose(title);
    }
}

// A name that ends in a lead byte of 932 reaches, through the file calls, the file or device named
// without it, or the folder itself or its parent. In 1252 it names another file, which is not
// there.
TEST_F(PictureNames, ANameThatEndsInHalfACharacterReadsNothing) {
    ASSERT_EQ(GetACP(), codePage_);
    TitleRecord* title = OpenTitleBesidePicture("a.t14");
    ASSERT_NE(title, nullptr);
    std::optional<ImageHandler> handler;
    ASSERT_TRUE(LoadImageData(handler, nullptr, title, "red.bmp"));
    for (const char* name :
         {"red.bmp\x81", "NUL\x81", "CON\x81", "..\x81", "\x81", "red\x81.bmp", "a.t14\x81+RED"}) {
        std::optional<ImageHandler> another;
        EXPECT_FALSE(LoadImageData(another, nullptr, title, name)) << testing::PrintToString(name);
    }
    TitleClose(title);
}

}  // namespace
