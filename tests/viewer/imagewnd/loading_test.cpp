#include <thread>

#include "image_view.h"
#include "support/names_outside.h"
#include "support/sample_metafile.h"
#include "viewer/imagewnd/bmp_file.h"
#include "viewer/imagewnd/image_options.h"
#include "viewer/imagewnd/image_registry.h"
#include "viewer/imagewnd/image_source.h"
#include "viewer/imagewnd/title_file_proc.h"
#include "viewer/tidewell/viewer_layer.h"
#include "winkit/window_query.h"

using namespace titlebuilder;

namespace {

class Loading : public testing::Test {
protected:
    Loading() {
        ViewerLayerInitialize(GetModuleHandleA(nullptr));
        RegisterImageWindowClass(GetModuleHandleA(nullptr));
    }
    ~Loading() override {
        ImageRegistryFreeAll();
        ViewerLayerTerminate();
    }

    static TitleBuilder TitleWithFile(std::string_view name, ByteSpan bytes) {
        TitleBuilder title;
        title.AddTopic("Empty").Add("text");
        title.AddFile(name, bytes);
        return title;
    }

    const Bytes red_ = EncodeBmp(RedDib());
};

Bytes Patched(Bytes file, size_t position, int32_t value) {
    ByteWriter out;
    out.Append(file).PatchU32(position, value);
    return out.Release();
}

TEST(ImageOptions, ValuesAreCutAndUnquoted) {
    const std::pair<const char*, const char*> cases[] = {
        {"  plain name.bmp", "plain name.bmp"},
        {" [ filename= a b ] [NOREAD][MAC][what=ever] ", "a b "},
        {R"([FILENAME="a""b]c"d"e][CAPTION=x])", R"(a"b]cd"e)"},
        {R"([FILENAME="open]ended)", "open]ended"},
        {"[FILENAME =detached]", ""},
        {"[FILENAME=first][16COLOR=few]second", "second"},
        {"[[[=", ""},
    };
    for (const auto& [text, picture] : cases)
        EXPECT_EQ(ParseImageOptions(text, 24).picture, picture) << text;
    for (const char* text : {"[16COLOR=few][FILENAME=many]", "[FILENAME=many][16color=few]"}) {
        EXPECT_EQ(ParseImageOptions(text, 4).picture, "few");
        EXPECT_EQ(ParseImageOptions(text, 8).picture, "many");
    }
}

TEST_F(Loading, BaggageIsReadThroughTheMultimediaCallsWhileTheLayerRuns) {
    const TestTitle title(TitleWithFile("DIGITS", AsBytes("0123456789")));
    std::string name = title.Path() + "+digits";
    const HMMIO file = mmioOpenA(name.data(), nullptr, MMIO_READ);
    ASSERT_NE(file, nullptr);
    char text[8] = "";
    EXPECT_EQ(mmioSeek(file, -4, SEEK_END), 6);
    EXPECT_EQ(mmioRead(file, text, 7), 4);
    EXPECT_STREQ(text, "6789");
    EXPECT_EQ(mmioWrite(file, text, 1), -1);
    EXPECT_EQ(mmioClose(file, 0), 0u);

    MMIOINFO deletion{};
    deletion.dwFlags = MMIO_DELETE;
    EXPECT_EQ(MmioTitleFileProc(reinterpret_cast<LPSTR>(&deletion), MMIOM_OPEN,
                                reinterpret_cast<LPARAM>(name.c_str()), 0),
              MMIOERR_CANNOTOPEN);

    ViewerLayerTerminate();
    EXPECT_EQ(mmioOpenA(name.data(), nullptr, MMIO_READ), nullptr);
}

TEST_F(Loading, RefusedAndParseOnlyOpensLeaveTheTitleClosed) {
    const TempDir folder;
    const std::string path = folder.File("a.t14");
    TitleWithFile("FILE", AsBytes("x")).Write(path);
    const std::pair<std::string, LRESULT> cases[] = {
        {path + "+FILE", 0},
        {path, 259},
        {path + "+OTHER", 257},
        {folder.File("b.t14+FILE"), 257},
        {path + "+" + std::string(600, 'x'), 259},
    };
    TitleRecord* title = TitleOpen(path, nullptr, 0, true);
    for (const auto& [name, code] : cases) {
        MMIOINFO info{};
        info.dwFlags = MMIO_PARSE;
        EXPECT_EQ(MmioTitleFileProc(reinterpret_cast<LPSTR>(&info), MMIOM_OPEN,
                                    reinterpret_cast<LPARAM>(name.c_str()), 0),
                  code)
            << name;
    }
    TitleClose(title);
    EXPECT_FALSE(TitleIsValid(title));
}

TEST_F(Loading, PicturesComeFromTheTitleItsFolderAndOtherTitles) {
    const Bytes other = ReadWholeFile(TestTitle(TitleWithFile("RED", red_)).Path());
    // Inside a title, a name is no path, and may hold what a path may not.
    const Bytes stored = ReadWholeFile(TestTitle(TitleWithFile("|bm3", red_)).Path());
    for (const char* name : {"!red", "!STORED", "red.bmp", "other.t14+RED", "stored.t14+|bm3"}) {
        const ImageView view(name,
                             {{"RED", red_}, {"STORED", EncodePicture({RedDib(), RedDib(5, 5)})}},
                             {{"red.bmp", red_}, {"other.t14", other}, {"stored.t14", stored}});
        EXPECT_EQ(view.Size(), Extent(60, 40)) << name;
        EXPECT_EQ(view.ImagePixels().Count(kRed), 60 * 40) << name;
    }
}

// Each name of the table on every road by which a name with a "+" could reach a file: on its
// own, after a step that a "+" ends and a ".." cancels (the multimedia calls give a name whose last
// "+" follows no ".t14" to the standard reader, which takes all of it as a path), and after
// several "+".
std::vector<std::string> NamesOutsideByEveryRoad(const std::string& folder,
                                                 const std::string& file) {
    std::vector<std::string> names;
    for (const std::string& row : NamesOutside(folder, file)) {
        for (const char* before : {"", "x+\\..\\", "b.t14+RED+\\..\\", "a+b+\\..\\"})
            names.push_back(before + row);
    }
    return names;
}

// The names come from the title, and lead only to files in its folder, or into titles there.
TEST_F(Loading, NothingIsReadFromOutsideTheFolderOfTheTitle) {
    const TempDir outer;
    const std::string folder = outer.File("in\\");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    TitleWithFile("RED", red_).Write(folder + "a.t14");
    TitleWithFile("RED", red_).Write(folder + "b.t14");
    WriteWholeFile(folder + "red.bmp", red_);
    WriteWholeFile(outer.File("secret.bmp"), red_);
    // Inside the folder, but its reader would be the standard one, which would take it as a path.
    WriteWholeFile(folder + "red+copy.bmp", red_);
    TitleRecord* title = TitleOpen(folder + "a.t14", nullptr, 0, true);
    for (const std::string file : {"red.bmp", "b.t14+RED", "B.T14+red"}) {
        std::optional<ImageHandler> handler;
        EXPECT_TRUE(LoadImageData(handler, nullptr, title, file)) << file;
        for (const std::string& name : NamesOutsideByEveryRoad(folder, file))
            EXPECT_FALSE(LoadImageData(handler, nullptr, title, name)) << name;
    }
    for (const std::string name : {"x+\\..\\..\\secret.bmp", "b.t14+RED+\\..\\..\\secret.bmp",
                                   "a+\\..\\..\\in\\..\\secret.bmp", "red+copy.bmp"}) {
        std::optional<ImageHandler> handler;
        EXPECT_FALSE(LoadImageData(handler, nullptr, title, name)) << name;
    }
    TitleClose(title);
}

// The picture and the hotspot list of an image window take the same road.
TEST_F(Loading, AnImageWindowShowsNothingFromOutsideTheFolderOfTheTitle) {
    const ImageFiles beside{{"red.bmp", red_},
                            {"list.ply", EncodeHotspotList(60, 40, {{{0, 0, 20, 20}, "x", true}})}};
    ImageView view("", {}, beside);
    const HDC dc = GetDC(view.Handle());
    // The size that it would take, and the hotspots that it would have.
    const auto loaded = [&](const std::string& options) {
        const HWND window = view.CreateAnother(options.c_str(), 0);
        SIZE size{};
        SendMessageA(window, EWIN_GETSIZE, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(&size));
        const LRESULT hotspots = SendMessageA(window, EWIN_HOTSPOTCOUNT, 0, 0);
        DestroyWindow(window);
        return std::pair{Extent(size.cx, size.cy), hotspots};
    };
    ASSERT_EQ(loaded("[HOTSPOTS=list.ply]red.bmp"), std::pair(Extent(60, 40), LRESULT{1}));
    for (const std::string& name : NamesOutsideByEveryRoad(view.Folder(), "red.bmp"))
        EXPECT_EQ(loaded("[FILENAME=\"" + name + "\"]").first, Extent(0, 0)) << name;
    for (const std::string& name : NamesOutsideByEveryRoad(view.Folder(), "list.ply"))
        EXPECT_EQ(loaded("[HOTSPOTS=\"" + name + "\"]red.bmp").second, 0) << name;
    ReleaseDC(view.Handle(), dc);
}

TEST_F(Loading, ResourceBecomesAWholeBmpFile) {
    const ImageView view("+FLAG");
    EXPECT_EQ(view.ImagePixels().colors, (std::vector{kRed, kBlue}));
    std::optional<ImageHandler> handler;
    EXPECT_EQ(LoadImageData(handler, view.Image(), nullptr, "+FLAG")->size(), 14u + 52u);
}

TEST_F(Loading, MetafileIsDrawnAtItsPhysicalSize) {
    const Variant inch = Metafile(MM_ANISOTROPIC, 2540, 2540, SampleMetafile(kRed));
    const ImageView view("!M", {{"M", EncodePicture({inch})}});
    EXPECT_EQ(view.Size(), Extent(96, 96));
    EXPECT_EQ(view.ImagePixels().At({47, 95}), kRed);
    EXPECT_EQ(view.ImagePixels().At({48, 0}), kWhite);
}

TEST_F(Loading, MissingPictureTakesNoRoomAndDamagedOneShowsItsName) {
    for (const char* options : {"", "!NONE", "none.bmp", "+NONE", "[FORCETYPE=GIF]!RED"})
        EXPECT_EQ(ImageView(options, {{"RED", red_}}).Size(), Extent(0, 0)) << options;

    const Variant sixteen = Dib(8, 2, std::vector<uint32_t>(16), Bytes(16));
    const std::pair<const char*, Bytes> damaged[] = {
        {"unknown format", Bytes(60, 'x')},
        {"cut short", Bytes(red_.begin(), red_.end() - 1)},
        {"bits beyond the end", Patched(red_, 10, 1 << 20)},
        {"small header", Patched(red_, 14, 12)},
        {"negative width", Patched(red_, 18, -60)},
        {"lowest height", Patched(red_, 22, INT32_MIN)},
        {"31 bits", Patched(red_, 28, 31)},
        {"RLE8 of 1 bit", Patched(red_, 30, 1)},
        {"bit fields", Patched(red_, 30, 3)},
        {"too many colours", Patched(red_, 46, 1 << 30)},
        {"run past its row", EncodeBmp(sixteen, Bytes{9, 0x11, 0, 1})},
        {"runs without an end", EncodeBmp(sixteen, Bytes{8, 0x11, 0, 0, 0, 6, 0x12})},
        {"empty container", Bytes{'l', 'P', 1, 0, 8, 0, 0, 0}},
    };
    for (const auto& [what, bytes] : damaged) {
        const ImageView view("!BAD", {{"BAD", bytes}});
        EXPECT_EQ(view.Size(), kNotFound) << what;
        EXPECT_EQ(winkit::WindowText(view.Image()), "TWIMAGE:NOT FOUND") << what;
        EXPECT_LT(view.ImagePixels().Count(kWhite), 100 * 50) << what;
    }
}

TEST(BmpFile, ColourCountIsAssumedOnlyUpToEightBits) {
    const Variant sixteen = Dib(2, 1, std::vector<uint32_t>(16), Bytes(2));
    EXPECT_EQ(ReadBmpFile(Patched(EncodeBmp(sixteen), 46, 0))->picture.palette.size(), 16u);

    Variant highColor;
    highColor.picture = {.width = 1,
                         .height = -2,
                         .bits = {0x00, 0x7C, 0, 0, 0x1F, 0x00, 0, 0},
                         .hotspots = {},
                         .bitCount = 16,
                         .palette = {}};
    const ImageView topDown("!P", {{"P", EncodeBmp(highColor)}});
    EXPECT_EQ(topDown.ImagePixels().colors, (std::vector{kRed, kBlue}));
    EXPECT_EQ(topDown.Send(EWIN_GETPALETTE), 0);
}

TEST_F(Loading, HandlersAreChosenByNameFlagsAndThread) {
    const auto chosen = [](const char* data, bool skipSelfReading) {
        const auto handler = ImageHandlerChoose(AsBytes(data), skipSelfReading);
        return handler ? handler->name + std::to_string(handler->flags) : "none";
    };
    RegisterImageHandler(false, "GIF89", kImageReadsSource, {});
    EXPECT_EQ(chosen("lP..", true), "lP0");
    EXPECT_EQ(chosen("LP..", true), "none");
    EXPECT_EQ(chosen("GIF87", false), "GIF81");
    EXPECT_EQ(chosen("GIF87", true), "none");
    RegisterImageHandler(false, "GIF8", 0, {});
    EXPECT_EQ(chosen("GIF87", true), "GIF80");
    std::thread([&] { EXPECT_EQ(chosen("BM", true) + chosen("GIF8", true), "noneGIF80"); }).join();

    EXPECT_TRUE(UnregisterImageWindowClass(GetModuleHandleA(nullptr)));
    EXPECT_EQ(chosen("BM", true), "none");
    EXPECT_FALSE(UnregisterImageWindowClass(GetModuleHandleA(nullptr)));
}

TEST_F(Loading, HandlerThatReadsItsSourceGetsItsNameAndTheSpareMessages) {
    static std::string source;
    static int freed;
    RegisterImageHandler(true, "FILM", kImageReadsSource, {});
    RegisterImageHandler(
        true, "FILM", kImageReadsSource,
        {[](const ImageLoadBlock& block) {
             source = AsText(block.Data());
             *block.image = &source;
             *block.displaySize = {30, 20};
             return true;
         },
         [](HDC, ImageHandle, HPALETTE, const RECT&) { return true; },
         [](ImageHandle image, HPALETTE) { return (freed += image == &source) > 0; },
         [](ImageHandle, UINT, WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam); }});
    for (const auto& [options, name] :
         {std::pair{"[FORCETYPE=FILM][HOTSPOTS=h]a.flm", "h\ta.flm"}, {"!CLIP", "!CLIP"}}) {
        const ImageView view(options, {{"CLIP", Bytes{'F', 'I', 'L', 'M', 0}}});
        EXPECT_EQ(source, name);
        EXPECT_EQ(view.Size(), Extent(30, 20));
        EXPECT_EQ(SendMessageA(view.Image(), WM_USER, 7, 0), 7);
        EXPECT_EQ(SendMessageA(view.Image(), WM_NULL, 7, 0), 0);
    }
    EXPECT_EQ(freed, 2);
}

TEST_F(Loading, CacheKeepsTheNewestPictures) {
    ImageView view("", {{"A", red_}, {"B", red_}, {"C", red_}});
    const auto load = [&](const char* name) {
        std::optional<ImageHandler> handler;
        const ImageBytes bytes = LoadImageData(handler, view.Image(), view.Title().Get(), name);
        EXPECT_TRUE(bytes && handler);
        return bytes;
    };
    const ImageBytes uncached = load("!A");
    EXPECT_NE(load("!A"), uncached);

    ImageCacheSetSize(2);
    const ImageBytes a = load("!A");
    const ImageBytes b = load("!B");
    EXPECT_EQ(load("!a"), a);
    load("!C");
    EXPECT_EQ(load("!B"), b);
    EXPECT_EQ(ImageCacheFindData(*ImageThreadCache(), a), nullptr);
    ImageCacheFlush();
    EXPECT_NE(load("!B"), b);
}

}  // namespace
