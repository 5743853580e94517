// The title that "Find Occupation" searches, named by a row in bytes that are not whole characters
// of the system's ANSI code page. CTest runs this under code page 1252 and again under 932, and
// says which in ANSI_CODE_PAGE.
#include <cstdlib>

#include "phrasectl/occupation/find_fixture.h"

namespace {

using TitleNames = FindFixture;

// In 932 the title's name ends in a lead byte, which the file calls drop: the check of the name
// with its extension sees another file, and the title then opened would be Jobs.T14. That title is
// not searched, the box of a missing title comes, and the titles found before stay. In 1252 the
// name is whole, and the title that it names, a copy of Jobs.T14, is searched.
TEST_F(TitleNames, ATitleNamedInHalfACharacterIsNotSearched) {
    const char* const expected = std::getenv("ANSI_CODE_PAGE");
    const UINT codePage = expected ? std::atoi(expected) : 1252;
    ASSERT_EQ(GetACP(), codePage);
    const std::string name = "Jobs.T14\x81";
    ASSERT_TRUE(CopyFileA(TitlePath().c_str(), (folder_.Path() + name + ".t14").c_str(), FALSE));
    Click(IDOK);
    SectionRow duties = sample::DutiesRow();
    duties.title = name;
    folder_.AddSection(duties).Write();
    OpenOn(sample::kReferences);  // Which takes its job titles from the duties.
    InFindDialog([&](HWND dialog) { SearchFor(dialog, "bread"); });
    EXPECT_EQ(JobTitles(), (codePage == 932 ? Texts{"Baker", "Cook"} : Texts{"Baker"}));
    // The box names the title as the row gives it; a box's text reads the lone lead byte otherwise.
    const std::vector<ShownBox> boxes = user_.TakeBoxes();
    ASSERT_EQ(boxes.size(), codePage == 932 ? 1u : 0u);
    if (codePage == 932) {
        EXPECT_TRUE(boxes[0].text.starts_with("The phrase database cannot be read.\r\n" +
                                              folder_.Path() + name))
            << testing::PrintToString(boxes[0].text);
    }
}

}  // namespace
