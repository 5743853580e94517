/*
 * Opens image windows on damaged option strings, pictures and hotspot lists, and uses each window
 * as a host would, to show that none of it crashes or hangs. Each round writes the picture and the
 * list to the viewer's folder before the window is created, since the options refer to them by
 * name. Hotspots found are counted over all rounds, so that a sweep in which nearly everything was
 * refused fails as well.
 */
#include <random>

#include "image_view.h"
#include "support/sample_metafile.h"
#include "support/sweep.h"
#include "viewer/winlayer/clip_items.h"
#include "winkit/gdi.h"

using namespace titlebuilder;

namespace {

// Small, so that most changes fall on headers, runs and hotspots.
std::vector<Bytes> SamplePictures() {
    const auto indexed = [](size_t colors) {
        return Dib(12, 3, std::vector<uint32_t>(colors, 0xFF), Bytes(36));
    };
    // As 8-bit runs this has one of each code: a run of four, four bytes to copy, the end of a
    // row, a jump by 3 and 1, a run of two and the end of the bitmap.
    const Bytes runs{4, 1, 0, 4, 1, 2, 3, 4, 0, 0, 0, 2, 3, 1, 2, 2, 0, 1};
    Variant map = RedDib(12, 12).Jump({0, 0, 5, 5}, "a").Region({6, 0, 5, 5});
    map.Hotspot({0, 6, 5, 5}, HotspotCommand::kPopupByText, "12345text");
    Variant drawing = Metafile(MM_ISOTROPIC, 900, 600, SampleMetafile(kRed));
    drawing.Hotspot({0, 0, 400, 400}, HotspotCommand::kMacro, "Go()");
    return {EncodeBmp(RedDib(12, 3)), EncodeBmp(indexed(5), runs), EncodeBmp(indexed(17), runs),
            EncodePicture({map}), EncodePicture({drawing})};
}

// Works on bytes and on text alike. The sequence must not be empty, as its size is used as a
// divisor.
template <typename Sequence>
Sequence Mutate(Sequence bytes, std::mt19937& random) {
    constexpr uint8_t kTelling[] = {0, 1, 2, 8, 0x7F, 0x80, 0xFF, '[', ']', '"'};
    // Zero to two changes, so about a third of the inputs keep their bytes and lead past the first
    // checks.
    for (int changes = random() % 3; changes > 0; --changes) {
        const uint8_t value = random() % 2 ? random() : kTelling[random() % std::size(kTelling)];
        bytes[random() % bytes.size()] = value;
    }
    // Comes after the changes, because the cut can leave nothing to change.
    if (random() % 16 == 0) bytes.resize(random() % bytes.size());
    return bytes;
}

// True when the window found a hotspot at one of the points.
bool Exercise(HWND window, std::mt19937& random) {
    const winkit::ClientDc dc(GetParent(window));
    SIZE size{};
    EmbedSend(window, EWIN_GETSIZE, reinterpret_cast<WPARAM>(dc.Handle()), &size);
    // Keeps the window small whatever size a damaged picture claims. The literals are long to
    // match the members of SIZE, as std::min wants one type.
    MoveWindow(window, 0, 0, std::min(size.cx, 300L), std::min(size.cy, 200L), TRUE);
    bool hit = false;
    for (WPARAM step = 0; step < 8; ++step) {
        // Too short for the longest hotspot text of the samples, which has 9 characters, so the
        // limit on copying is put to use.
        char text[8];
        HotspotInfo info{.rect = {LONG(random() % 16), LONG(random() % 16), 0, 0},
                         .bufferSize = sizeof text,
                         .buffer = text};
        hit |= EmbedSend(window, EWIN_HOTSPOTINFO, kEmbedHotspotAtPoint, &info) != 0;
        EmbedSend(window, EWIN_HITRECT, step, &info.rect);
        EmbedSend(window, EWIN_FOCUS, random() % 4);
        // Painting at two of the eight steps lets changes of focus pile up in between.
        if (step % 4 == 0) UpdateWindow(window);
    }
    // The items taken from the list belong to this function, which has to free each of them.
    const auto copy = reinterpret_cast<ClipItemList>(EmbedSend(window, EWIN_GETCLIPITEMS));
    for (const ClipItem& item : ClipItemsTake(copy)) ClipItemFree(item);
    return hit;
}

TEST(ImageSweep, MutatedOptionsPicturesAndListsAreShownWithoutCrashOrHang) {
    const std::vector<Bytes> pictures = SamplePictures();
    const Bytes list = EncodeHotspotList(16, 16,
                                         {{{0, 0, 8, 8}, "disc", true},
                                          {{8, 0, 8, 8}, "roof", false, {{8, 8}, {12, 0}, {16, 8}}},
                                          {.area = {0, 8, 8, 8}, .layer = 0}});
    // The doubled quotes stand for quotes within the caption, and the list and the picture are
    // named as the files written below.
    const std::string options = R"([CAPTION="a ""b"""][COPYRIGHT=c][HOTSPOTS=list][FILENAME=p])";
    ImageView view("");

    int rounds = 0;
    int hits = 0;
    for (Sweep sweep(400); sweep.Next(); ++rounds) {
        std::mt19937 random(sweep.Seed());
        WriteWholeFile(view.Folder() + "p", Mutate(pictures[random() % pictures.size()], random));
        WriteWholeFile(view.Folder() + "list", Mutate(list, random));
        // Three rounds in four keep sound options, so that the files are found and their contents
        // get tested.
        const std::string text = random() % 4 ? options : Mutate("[HOTMACRO=m]" + options, random);
        const HWND window = view.CreateAnother(text.c_str(), 0);
        ShowWindow(window, SW_SHOWNA);
        hits += Exercise(window, random);
        DestroyWindow(window);
    }
    EXPECT_GE(hits, rounds / 4) << "too few hotspots were hit for the sweep to prove anything";
}

}  // namespace
