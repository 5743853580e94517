#include <algorithm>

#include "encyclopedia_fixture.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"
#include "titlebuilder/image_files.h"
#include "titlebuilder/picture.h"
#include "winkit/window_query.h"

namespace {

using Exports = EncyclopediaTest;

const ShownBox kInitializationProblem{"Error", "Problem with DOT initialization"};

// The sample titles in a folder of their own, for a test to spoil.
struct SampleCopy : TempDir {
    SampleCopy() {
        for (const std::string& name : ListFolder(SampleFolder()))
            WriteWholeFile(File(name), ReadWholeFile(SampleFolder() + name));
    }

    bool AnyFileIsOpen() const {
        return std::ranges::any_of(ListFolder(Path()), [&](const std::string& name) {
            const HANDLE sole = CreateFileA(File(name).c_str(), GENERIC_READ, 0, nullptr,
                                            OPEN_EXISTING, 0, nullptr);
            return sole == INVALID_HANDLE_VALUE || !CloseHandle(sole);
        });
    }
};

template <typename T>
const T* InImage(HMODULE module, DWORD offset) {
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module) + offset);
}

template <typename T>
const T* ImageDirectory(HMODULE module, int entry) {
    const LONG headers = InImage<IMAGE_DOS_HEADER>(module, 0)->e_lfanew;
    const auto& directories =
        InImage<IMAGE_NT_HEADERS>(module, headers)->OptionalHeader.DataDirectory;
    return InImage<T>(module, directories[entry].VirtualAddress);
}

LRESULT CALLBACK RefuseNewWindows(int code, WPARAM, LPARAM) { return code == HCBT_CREATEWND; }

TEST_F(Exports, AreTheSevenAtTheirOrdinalsAndNeedOnlySystemLibraries) {
    const HMODULE module = library_->Module();
    int ordinal = 0;
    for (const char* name :
         {"DOTCleanup", "DOTDialogModeless", "DOTFetchSearchResults", "DOTFreeSearch",
          "DOTInitialize", "FilterDOTDllMsg", "ProcessDOTDllIdle"})
        EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(++ordinal)),
                  GetProcAddress(module, name));
    const auto* exports =
        ImageDirectory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    EXPECT_EQ(exports->NumberOfFunctions, 7u);

    const Texts system{"ADVAPI32.dll", "GDI32.dll",  "KERNEL32.dll",
                       "msvcrt.dll",   "USER32.dll", "WINMM.DLL"};
    auto* import = ImageDirectory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
    for (; import->Name != 0; ++import) {
        const char* const name = InImage<char>(module, import->Name);
        EXPECT_EQ(std::ranges::count(system, name), 1) << name;
    }
}

TEST_F(Exports, DoNothingBeforeInitializingOrAfterCleanup) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(library_->DialogModeless(), 0);
        EXPECT_EQ(library_->FreeSearch("bread", TRUE), 0);
        EXPECT_STREQ(library_->Fetch(2)[0].title, "");
        EXPECT_FALSE(library_->Filter(nullptr));
        library_->Idle();

        ASSERT_EQ(Initialize(), 1);
        EXPECT_EQ(library_->FreeSearch("bread", TRUE), 2);
        library_->FetchSearchResults(nullptr);
        library_->Cleanup();
    }
}

TEST_F(Exports, InitializeFreesItsFolderOnEveryWayOut) {
    for (const std::string& folder : {std::string("nowhere\\"), SampleFolder(), SampleFolder()}) {
        // Large enough for a block of its own, whose address is not reused during the call.
        const CStringArgument argument{
            static_cast<char*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 1 << 20))};
        folder.copy(argument.text, folder.size());
        ASSERT_TRUE(HeapValidate(GetProcessHeap(), 0, argument.text));
        EXPECT_EQ(library_->Initialize(host_.Handle(), argument), folder == SampleFolder());
        EXPECT_FALSE(HeapValidate(GetProcessHeap(), 0, argument.text));
    }
    EXPECT_EQ(user_.TakeBoxes().size(), 2u);
}

TEST_F(Exports, MissingOrDamagedTitleIsNamedAndLeavesNothingOpen) {
    for (const char* name : {"DOTDAT01.T14", "DOTDAT02.T14", "DOTDAT03.T14"}) {
        const SampleCopy folder;
        const Boxes expected{{"Could not open file", folder.File(name)}, kInitializationProblem};
        Bytes cut = ReadWholeFile(folder.File(name));
        cut.resize(40);
        WriteWholeFile(folder.File(name), cut);
        EXPECT_EQ(Initialize(folder.Path()), 0);
        EXPECT_EQ(user_.TakeBoxes(), expected);

        DeleteFileA(folder.File(name).c_str());
        EXPECT_EQ(Initialize(folder.Path()), 0);
        EXPECT_EQ(user_.TakeBoxes(), expected);
        EXPECT_FALSE(folder.AnyFileIsOpen());
        EXPECT_EQ(library_->DialogModeless(), 0);
    }
}

TEST_F(Exports, MissingHelpIsReportedAndTheRestWorks) {
    const SampleCopy folder;
    DeleteFileA(folder.File("DOTDAT04.T14").c_str());
    ASSERT_EQ(Initialize(folder.Path()), 1);
    Open();
    EXPECT_EQ(user_.TakeBoxes(), (Boxes{{"Could not open file", folder.File("DOTDAT04.T14")},
                                        {"Error", "Problem with help initialization"}}));
    Follow(main_, "075");
    EXPECT_EQ(ShownLabels(window_), InStep("075"));
    EXPECT_EQ(ShownLabels(OpenWith(IDC_OPEN_HELP, "Help")), (Texts{"", ""}));
    library_->Cleanup();
}

TEST_F(Exports, OnlyAnotherParentStartsAfresh) {
    Open();
    EXPECT_EQ(Initialize("nowhere\\"), 1);
    EXPECT_EQ(library_->DialogModeless(), 1);
    EXPECT_EQ(FindTopWindow(kEncyclopediaCaption), window_);

    const HostWindow other("Other");
    EXPECT_EQ(library_->Initialize(other.Handle(), CString(SampleFolder().c_str())), 1);
    EXPECT_FALSE(IsWindow(window_));
    EXPECT_EQ(library_->DialogModeless(), 1);
    EXPECT_EQ(GetWindow(FindTopWindow(kEncyclopediaCaption), GW_OWNER), other.Handle());
}

TEST_F(Exports, WindowThatCannotBeCreatedIsAFailure) {
    ASSERT_EQ(Initialize(), 1);
    const HHOOK hook = SetWindowsHookExA(WH_CBT, RefuseNewWindows, nullptr, GetCurrentThreadId());
    EXPECT_EQ(library_->DialogModeless(), 0);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(library_->DialogModeless(), 1);
}

// The library reads the pictures that its titles name with the viewer's own loader, so a name with
// a
// "+" leads to no file outside the folder of the title here either.
TEST_F(Exports, APictureThatATitleNamesIsReadOnlyFromTheFolderOfTheTitle) {
    const SampleCopy folder;
    const std::string path = folder.Path().substr(0, folder.Path().size() - 1);
    const std::string own = path.substr(path.rfind('\\') + 1);
    WriteWholeFile(folder.File("red.bmp"),
                   titlebuilder::EncodeBmp(titlebuilder::SolidDib(60, 40, 0xFF0000)));
    titlebuilder::TitleBuilder title;
    titlebuilder::Topic& top = title.AddTopic("Professions", "top");
    for (const std::string road : {"", "x+\\..\\", "b.t14+RED+\\..\\"})
        top.Add(titlebuilder::EmbeddedWindow("TWIMAGE", road + "..\\" + own + "\\red.bmp"));
    top.Add(titlebuilder::EmbeddedWindow("TWIMAGE", "red.bmp"));
    title.Write(folder.File("DOTDAT01.T14"));

    ASSERT_EQ(Initialize(folder.Path()), 1);
    ASSERT_EQ(library_->DialogModeless(), 1);
    const HWND main = PanesOf(FindTopWindow(kEncyclopediaCaption)).at(2);
    UpdateWindow(main);
    std::vector<std::pair<std::string, LONG>> widths;
    for (const HWND child : ChildWindows(main)) {
        if (winkit::WindowClassName(child) == "TWIMAGE")
            widths.emplace_back(winkit::WindowText(child), winkit::ClientRect(child).right);
    }
    const std::vector<std::pair<std::string, LONG>> expected{
        {"..\\" + own + "\\red.bmp", 0},
        {"x+\\..\\..\\" + own + "\\red.bmp", 0},
        {"b.t14+RED+\\..\\..\\" + own + "\\red.bmp", 0},
        {"red.bmp", 60}};
    EXPECT_EQ(widths, expected);
}

TEST_F(Exports, CleanupClosesEveryWindowAndFileEvenFromInsideAMessageBox) {
    const SampleCopy folder;
    ASSERT_EQ(Initialize(folder.Path()), 1);
    Open();
    OpenWith(IDC_OPEN_HELP, "Help");
    Follow(main_, "wage");
    const HWND search = OpenWith(IDC_SEARCH, kSearchCaption);
    Find(search, "bread");
    DoubleClickLine(GetDlgItem(search, IDC_MATCH_LIST), 0);
    OpenWith(IDC_SEARCH, kSearchCaption);
    EXPECT_TRUE(folder.AnyFileIsOpen());

    user_.When("Search Message", [&](HWND) { library_->Cleanup(); });
    Find(search, "filing");
    EXPECT_EQ(VisibleTopWindows(), std::vector{host_.Handle()});
    EXPECT_FALSE(folder.AnyFileIsOpen());
    library_->Idle();
}

TEST_F(Exports, UnloadingWithoutCleanupLeavesNoWindowOrClassBehind) {
    Open();
    Follow(main_, "wage");
    const std::string paneClass = winkit::WindowClassName(main_);
    const HMODULE module = library_->Module();
    library_.reset();
    PumpMessages();
    EXPECT_EQ(GetModuleHandleA(EncyclopediaLibrary::kFileName), nullptr);
    EXPECT_EQ(VisibleTopWindows(), std::vector{host_.Handle()});
    WNDCLASSA description;
    EXPECT_FALSE(GetClassInfoA(module, paneClass.c_str(), &description));
}

}  // namespace
