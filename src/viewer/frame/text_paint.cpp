// Drawing text frames with their search hits and hotspot marks: see DrawTextFrame.
#include <array>

#include "viewer/frame/frame_paint.h"
#include "viewer/frame/search_hits.h"
#include "viewer/winlayer/font_layer.h"

namespace {

// One frame's characters, measured in their font, which stays selected.
class RunPainter {
public:
    // Keeps a view of the text, which must outlive the painter. The font is selected first,
    // because the overhang and the width are read from it.
    RunPainter(Viewer& viewer, std::string_view text, const FrameRecord& frame, int x, int y)
        : viewer_(viewer), run_(text.substr(frame.text.offset, frame.text.count)) {
        FontSelect(viewer, frame.text.fontId);
        const int overhang = run_.empty() ? 0 : viewer.font.metrics.tmOverhang;
        // Synthesized fonts add an overhang to a run's width; half of it is taken off on the left,
        // so 4 moves the run by 2.
        corner_ = {x + frame.x - overhang / 2, y + frame.y};
        const bool kerned = run_.size() < kMaxKernedRun;
        width_ = MeasureTextRun(viewer, run_, kerned ? advances_ : std::span<int>{});
    }

    void Draw(const RECT* clip) const {
        const HDC dc = viewer_.device.dc;
        // A run too long for the array was measured without it, so the first element still holds
        // kNoAdvances and GDI spaces the characters itself.
        const int* advances = advances_.front() != kNoAdvances ? advances_.data() : nullptr;
        SetBkMode(dc, TRANSPARENT);
        ExtTextOutA(dc, corner_.x, corner_.y, clip ? ETO_CLIPPED : 0, clip, run_.data(),
                    run_.size(), advances);
    }

    // Inverting a second time restores the pixels, as long as the frame has not moved.
    void Invert() const {
        PatBlt(viewer_.device.dc, corner_.x, corner_.y, width_, viewer_.font.LineHeight(),
               DSTINVERT);
    }

private:
    Viewer& viewer_;
    std::string_view run_;
    POINT corner_{};
    int width_ = 0;
    std::array<int, kMaxKernedRun> advances_{kNoAdvances};
};

}  // namespace

void DrawTextFrame(Viewer& viewer, std::string_view text, const FrameRecord& frame, int x, int y,
                   const RECT* clip, bool invertOnly) {
    const RunPainter run(viewer, text, frame, x, y);
    const auto drawHits = [&] { HitDrawObjectRects(viewer, frame, x, y); };
    // Copying mode covers what lies below, so such hits must come before the text; other modes
    // combine with what is already drawn.
    const bool opaqueHits = viewer.highlightMode == R2_COPYPEN;

    if (invertOnly && !clip) {
        // Anything more than inverting could not be undone by the next call.
        if (frame.isHotspot) run.Invert();
    } else if (!clip && viewer.IsMarked(frame)) {
        // The inversion comes last, so it takes in the hits as well as the text.
        if (!opaqueHits) drawHits();
        run.Draw(nullptr);
        run.Invert();
    } else {
        if (opaqueHits) drawHits();
        run.Draw(clip);
        // Left out with a clip: the hits are drawn without one, and would combine a second time
        // with pixels outside it.
        if (!opaqueHits && !clip) drawHits();
    }
}
