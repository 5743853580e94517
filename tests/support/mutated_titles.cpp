/*
 * Damages a valid title file at random and checks that the viewer copes with it. The intact file
 * is written once and supplies both the bytes to change and the topic addresses. Each round then
 * writes a mutated copy, opens it, and highlights, lays out, paints and scrolls both regions of
 * each topic. Errors are allowed, but a refusal must carry an error code.
 */
#include "support/mutated_titles.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>

#include "engine/fts/search/highlight_array.h"
#include "engine/title/title.h"
#include "support/probe_window.h"
#include "support/sweep.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"
#include "viewer/tidewell/viewer_highlights.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_lifecycle.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_scrolling.h"
#include "viewer/tidewell/viewer_settings.h"
#include "winkit/gdi.h"

namespace {

using titlebuilder::TopicPlace;

constexpr int kMostChanges = 24;
constexpr int kScrollsPerRegion = 3;

// Limits, and the codes of commands and object types.
constexpr std::array<uint8_t, 20> kTellingBytes{0x00, 0x01, 0x02, 0x04, 0x20, 0x22, 0x23,
                                                0x24, 0x7F, 0x80, 0x82, 0x83, 0x85, 0x86,
                                                0x87, 0x88, 0x8C, 0xC8, 0xFE, 0xFF};

// Changing prose or padding tells little, so the changes go to the other bytes and those after
// them.
std::vector<size_t> StructuralPlaces(const Bytes& file) {
    const auto isStructural = [](uint8_t byte) {
        // Capitals, digits, punctuation and binary values count as structure; zeros, spaces and
        // small letters do not.
        return byte != 0 && byte != ' ' && !std::islower(byte);
    };
    std::vector<size_t> places;
    for (size_t i = 1; i < file.size(); ++i) {
        // Of a run of equal bytes only the first two can be chosen. In 61 8C 00 00 62 the places
        // are 1 and 2: the 8C itself and the zero after it.
        const bool repeats = i >= 2 && file[i] == file[i - 1] && file[i] == file[i - 2];
        if (!repeats && (isStructural(file[i]) || isStructural(file[i - 1]))) places.push_back(i);
    }
    return places;
}

Bytes Mutate(Bytes file, const std::vector<size_t>& places, std::mt19937& random) {
    // Makes 1 to 24 changes, and the same place may be hit twice. The list of places must not be
    // empty, as its size is a divisor.
    for (int changes = 1 + random() % kMostChanges; changes > 0; --changes) {
        uint8_t& byte = file[places[random() % places.size()]];
        // The choices are a telling byte, the old byte with one bit flipped, or a random one.
        // Flipping bit 3 of 0x22 gives 0x2A.
        const std::array<uint32_t, 3> choices{kTellingBytes[random() % kTellingBytes.size()],
                                              byte ^ 1u << random() % 8, random()};
        byte = static_cast<uint8_t>(choices[random() % choices.size()]);
    }
    return file;
}

class Round {
public:
    Round(TitleRecord* title, HWND window, std::mt19937& random)
        : viewer_(ViewerCreate(title, error_)), random_(random) {
        // 100 is listed twice, so about half of the rounds run at that zoom.
        const int zooms[] = {20, 100, 100, 250};
        ViewerSetWindow(*viewer_, window, error_);
        ViewerSetZoom(*viewer_, zooms[random() % std::size(zooms)], error_);
        ViewerSetLineClipping(*viewer_, random() % 4 == 0);
        if (random() % 8 == 0) {
            const WrapPolygon kite{{0, 0, 300, 400}, {{150, 0}, {300, 120}, {150, 400}, {0, 120}}};
            ViewerSetWrapShape(*viewer_, &kite, error_);
        }
    }

    // A search hit somewhere near the start of each record.
    void Highlight(const TopicPlace& topic) {
        auto hits = std::make_unique<HighlightArray>();
        for (const titlebuilder::RecordPlace& record : topic.body) {
            hits->entries.push_back({static_cast<uint32_t>(record.text + Between(0, 2)),
                                     static_cast<uint8_t>(Between(1, 80))});
        }
        ViewerSetHighlights(*viewer_, std::move(hits), true, error_);
    }

    // False when the region cannot be shown.
    bool Show(RecordAddress topic, Region region, const RegionExercise& exercise) {
        const RECT display{0, 0, Between(10, 600), Between(10, 500)};
        if (!ViewerJumpToAddress(*viewer_, topic, region, 0, error_) ||
            !ViewerLayoutTopic(*viewer_, &display, error_)) {
            // A damaged region may fail to show, but not without saying why.
            EXPECT_NE(error_, kOk);
            return false;
        }
        for (int i = 0; i < kScrollsPerRegion; ++i) {
            // The first paint is unconditional; later ones would show little new if the region
            // cannot scroll vertically.
            if (i == 0 || viewer_->canScrollVertically) Paint();
            Scroll();
        }
        if (exercise) exercise(*viewer_, random_);
        return true;
    }

private:
    // Both ends are included: Between(10, 600) takes the remainder by 591 and adds 10.
    int Between(int lowest, int highest) { return lowest + random_() % (highest - lowest + 1); }

    void Paint() {
        const winkit::ClientDc dc(viewer_->window);
        ViewerPaint(*viewer_, dc.Handle(), viewer_->display, error_);
    }

    void Scroll() {
        POINT moved{};
        // The range covers the eight scroll codes from 0 to 7 and leaves out SB_ENDSCROLL.
        const int code = Between(SB_LINEUP, SB_BOTTOM);
        const int thumb = Between(0, kMaxThumb);
        ViewerScrollVertical(*viewer_, moved, nullptr, nullptr, code, thumb, error_);
        ViewerScrollHorizontal(*viewer_, moved, code, thumb, error_);
        if (code == SB_THUMBTRACK) ViewerScrollToHit(*viewer_, Between(0, 5), error_);
        EXPECT_GT(ViewerGetScrollExtent(*viewer_).cy, 0);
    }

    // Declared before the viewer, whose creation already writes to it.
    Status error_ = kOk;
    ViewerPtr viewer_;
    std::mt19937& random_;
};

}  // namespace

void SweepMutatedTitles(const titlebuilder::TitleBuilder& title, uint32_t rounds,
                        const RegionExercise& exercise) {
    const TempDir folder;
    const std::string path = folder.File("mutated.t14");
    // The addresses come from the intact title, so in a mutated one they may lead to damaged
    // records.
    const std::vector<TopicPlace> topics = title.Write(path);
    const Bytes original = ReadWholeFile(path);
    const std::vector<size_t> places = StructuralPlaces(original);
    const HostWindow window;
    ASSERT_TRUE(IsWindow(window.Handle()));

    int shown = 0;
    int roundsMade = 0;
    for (Sweep sweep(rounds); sweep.Next(); ++roundsMade) {
        // All random choices of a round come from this one generator, so the same seed repeats the
        // round.
        std::mt19937 random(sweep.Seed());
        WriteWholeFile(path, Mutate(original, places, random));
        const TitlePtr mutated(TitleOpen(path, nullptr, 0, true));
        // Refusing to open a damaged title is a proper outcome. The round still counts.
        if (!mutated) continue;
        ProbeWindow::Reset();
        Round round(mutated.get(), window.Handle(), random);
        for (const TopicPlace& topic : topics) {
            round.Highlight(topic);
            shown += round.Show(topic.header.record, Region::kNonScrolling, exercise);
            shown += round.Show(topic.header.record, Region::kScrolling, exercise);
        }
        // Posted messages are handled while the viewer and its title still exist.
        PumpMessages();
    }
    // Asks for one region a round on average, rejected titles included: if 60 of 100 titles fail
    // to open, the other 40 must show at least 100 regions.
    EXPECT_GE(shown, roundsMade) << "too few regions were shown for the sweep to prove anything";
}
