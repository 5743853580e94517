#include "viewer/output/print_topic.h"

#include <algorithm>
#include <climits>

#include "viewer/frame/frame_paint.h"
#include "viewer/frame/layout_engine.h"
#include "viewer/frame/layout_fc.h"
#include "viewer/frame/text_position.h"
#include "viewer/output/output_range.h"
#include "viewer/winlayer/font_layer.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

// Borders and picture hotspots have no characters: they are printed when all of their FC is.
bool IsPrinted(const TopicRange& range, const LayoutFcRecord& fc, const FrameRecord& frame) {
    if (frame.kind > FrameKind::kPictureRegion) return false;
    if (frame.HasPosition()) return RangeMeetsFrame(range, fc, frame);
    return range.Contains({fc.Address(), 0}) && RangeContinuesAfter(range, fc);
}

// The rows of the frame's box that its letters ink, from its top: none for blanks, and all of the
// box for a font whose letters cannot be measured.
std::pair<int, int> TextInkRows(Viewer& viewer, const LayoutFcRecord& fc,
                                const FrameRecord& frame) {
    const std::pair<int, int> box{0, frame.height};
    TEXTMETRICA metrics{};
    const HDC dc = viewer.device.dc;
    FontSelect(viewer, frame.text.fontId);  // false also when the font is already selected
    if (!GetTextMetricsA(dc, &metrics)) return box;
    constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    std::pair<int, int> ink{INT_MAX, INT_MIN};
    for (const char c : fc.TextOf(frame)) {
        if (c == ' ') continue;
        GLYPHMETRICS glyph{};
        if (GetGlyphOutlineA(dc, static_cast<unsigned char>(c), GGO_METRICS, &glyph, 0, nullptr,
                             &kIdentity) == GDI_ERROR)
            return box;
        const int top = metrics.tmAscent - glyph.gmptGlyphOrigin.y;
        ink = {std::min(ink.first, top),
               std::max(ink.second, top + static_cast<int>(glyph.gmBlackBoxY))};
    }
    return ink.first < ink.second ? ink : std::pair{0, 0};
}

// Each page shows the layout's rows from 0 down to a break; the layout then moves up.
class Printer {
public:
    Printer(Viewer& viewer, const TopicRange& range, const PrintJob& job)
        : viewer_(viewer),
          range_(range),
          job_(job),
          position_(*job.position),
          pageHeight_(job.page.bottom - job.page.top),
          offset_(job.horizontalOffset ? *job.horizontalOffset : 0) {}

    Status Print() {
        if (pageHeight_ <= 0) return kErrNoWindow;
        if (job_.horizontalOffset) *job_.horizontalOffset = 0;
        if (position_.top >= position_.bottom && !EndPage()) return kErrPrintFailed;
        Status error = LayOutStart();
        while (error == kOk) {
            if (position_.top == job_.page.top) {
                error = PassBlankRows();
                if (error != kOk) break;
                if (!StartPage()) return kErrPrintFailed;
            }
            if (RestFitsPage()) {
                PrintLastPage();
                return unfinished_;
            }
            const int advance = PrintFullPage();
            if (!EndPage()) return kErrPrintFailed;
            LayoutFill(viewer_, -advance, error);
            error = Noted(error);
            // A page that nothing would be drawn on is not started.
            if (error == kOk && !AnythingLeft() && !RangeGoesOn()) return unfinished_;
        }
        return error;
    }

private:
    template <typename Visit>
    void ForEachFrame(Visit visit) const {
        for (const LayoutFcRecord& fc : viewer_.fcs)
            for (const FrameRecord& frame : fc.frames)
                if (IsPrinted(range_, fc, frame)) visit(fc, frame);
    }

    // A record that cannot be laid out ends what can be printed, which is printed all the same;
    // the code is the print's result at the end.
    Status Noted(Status error) {
        blocked_ = error == kErrLayoutFailed;
        if (!blocked_) return error;
        unfinished_ = error;
        return kOk;
    }

    // Whether the range has records that are not laid out yet. One that cannot be read ends what
    // can be printed, as one that cannot be laid out does, and is reported in the same way.
    bool RangeGoesOn() {
        const LayoutFcRecord& last = viewer_.fcs.back();
        if (blocked_ || !RangeContinuesAfter(range_, last)) return false;
        Status error = kOk;
        if (FetchAdjacentInRegion(viewer_, *last.record, true, error)) return true;
        if (error != kErrNotFound) Noted(kErrLayoutFailed);
        return false;
    }

    // The rows of a frame that carry ink, in layout rows. Only text leaves rows out: those of its
    // box above and below its letters, which a page lower than the line may hold alone.
    std::pair<int, int> InkRows(const LayoutFcRecord& fc, const FrameRecord& frame) const {
        const int top = fc.y + frame.y;
        if (frame.kind != FrameKind::kText || frame.height <= pageHeight_)
            return {top, top + frame.height};
        const auto [first, end] = TextInkRows(viewer_, fc, frame);
        return {top + first, top + end};
    }

    // Whether ink is still to be drawn below the rows printed on earlier pages.
    bool AnythingLeft() const {
        bool left = false;
        ForEachFrame([&](const LayoutFcRecord& fc, const FrameRecord& frame) {
            left = left || InkRows(fc, frame).second > printedTo_;
        });
        return left;
    }

    // How many rows from the top hold only rows without ink of lines that are taller than a page,
    // and nothing else that is yet to be printed.
    int BlankRowsAhead() const {
        int blank = pageHeight_;
        bool slicing = false;
        ForEachFrame([&](const LayoutFcRecord& fc, const FrameRecord& frame) {
            const auto [first, end] = InkRows(fc, frame);
            const bool sliced = frame.height > pageHeight_;
            if (end > std::max(printedTo_, 0)) {
                blank = std::min(blank, first);
                slicing = slicing || sliced;
            }
            if (!sliced && fc.y + frame.Bottom() > printedTo_)
                blank = std::min(blank, fc.y + frame.y);
        });
        return slicing ? blank : 0;
    }

    // A page that would show only rows without ink is passed without a sheet.
    Status PassBlankRows() {
        Status error = kOk;
        for (int blank = 0; error == kOk && AnythingLeft() && (blank = BlankRowsAhead()) > 0;) {
            const int moved = LayoutFill(viewer_, -blank, error);
            error = Noted(error);
            printedTo_ = 0;
            if (moved == 0) break;
        }
        return error;
    }

    Status LayOutStart() {
        viewer_.display = position_;
        viewer_.position.address = range_.start.fc;
        viewer_.position.scrollFraction = 0;
        Status error = kOk;
        if (!LayoutTopic(viewer_, false, error)) return error;
        error = Noted(error);
        if (error != kOk || range_.start.offset == 0) return error;

        // The lines before a selection take no room.
        const LayoutFcRecord& first = viewer_.fcs.front();
        int top = first.height;
        for (const FrameRecord& frame : first.frames)
            if (IsPrinted(range_, first, frame)) top = std::min(top, frame.y);
        LayoutFill(viewer_, -top, error);
        return Noted(error);
    }

    bool StartPage() {
        FontForget(viewer_);  // a new page may reset the device context
        return job_.callback ? job_.callback(job_.callbackData, job_.dc, job_.page, position_, TRUE)
                             : ::StartPage(job_.dc) > 0;
    }

    bool EndPage() {
        const bool ended =
            job_.callback ? job_.callback(job_.callbackData, job_.dc, job_.page, position_, FALSE)
                          : ::EndPage(job_.dc) >= 0;
        viewer_.display = position_ = job_.page;
        return ended;
    }

    bool RestFitsPage() {
        bool fits = !RangeGoesOn();
        ForEachFrame([&](const LayoutFcRecord& fc, const FrameRecord& frame) {
            fits = fits && fc.y + frame.Bottom() <= viewer_.DisplayHeight();
        });
        return fits;
    }

    // The next topic goes on below the last frame, and the space that its FC leaves after its text.
    void PrintLastPage() {
        DrawRows(viewer_.DisplayHeight());
        int used = 1;
        const LayoutFcRecord* lastFc = &viewer_.fcs.front();
        ForEachFrame([&](const LayoutFcRecord& fc, const FrameRecord& frame) {
            used = std::max(used, fc.y + frame.Bottom());
            lastFc = &fc;
        });
        int lowest = 0;
        for (const FrameRecord& frame : lastFc->frames) lowest = std::max(lowest, frame.Bottom());
        used += std::max(lastFc->height - lowest, 0);
        position_.top = std::min(position_.top + used, job_.page.bottom);
        position_.bottom = job_.page.bottom;
    }

    // Returns how far the layout must move for the next page.
    int PrintFullPage() {
        const int limit = viewer_.DisplayHeight();
        int bottom = limit;
        while (bottom > 0 && RaiseBreak(bottom)) continue;
        int advance = bottom = std::max(bottom, 0);
        if (bottom == 0 && limit >= pageHeight_) {
            // Columns whose lines never end together: what is cut goes to the next page by itself.
            advance = bottom = limit;
            RaiseBreak(advance);
        }
        DrawRows(bottom);
        printedTo_ = bottom - advance;
        return advance;
    }

    bool RaiseBreak(int& bottom) const {
        const int before = bottom;
        for (const LayoutFcRecord& fc : viewer_.fcs) {
            int inFc = before;
            if (PrintFindBreak(fc, range_, pageHeight_, inFc)) bottom = std::min(bottom, inFc);
        }
        return bottom != before;
    }

    void DrawRows(int bottom) {
        {
            const SavedDcState saved(job_.dc);
            IntersectClipRect(job_.dc, SHRT_MIN, position_.top, SHRT_MAX, position_.top + bottom);
            ForEachFrame([&](const LayoutFcRecord& fc, const FrameRecord& frame) {
                const int frameBottom = fc.y + frame.Bottom();
                const bool sliced = frame.height > pageHeight_ && fc.y + frame.y < bottom;
                if (frameBottom > printedTo_ && (frameBottom <= bottom || sliced)) Draw(fc, frame);
            });
        }
        FontForget(viewer_);
    }

    void Draw(const LayoutFcRecord& fc, const FrameRecord& frame) {
        const int x = position_.left - offset_;
        const int y = position_.top + fc.y;
        if (frame.kind != FrameKind::kText) return DrawFrame(viewer_, fc, frame, x, y);
        const FrameRecord run = CutToRange(fc, frame);
        if (run.text.count == 0) return;
        NoteOverhang(run);
        DrawTextFrame(viewer_, fc.Text(), run, x, y, nullptr, false);
    }

    FrameRecord CutToRange(const LayoutFcRecord& fc, const FrameRecord& frame) {
        const auto [skipped, count] = RunPartInRange(range_, fc, frame);
        const int32_t start = frame.startPosition + skipped;
        const int shift = FrameWidthBefore(viewer_, fc, frame, start);
        FrameRecord run = frame;
        run.x += shift;
        run.width = FrameWidthBefore(viewer_, fc, frame, start + count) - shift;
        run.text.offset += skipped;
        run.text.count = count;
        return run;
    }

    // A run that began before this strip goes on where the strip ends, so that each strip advances.
    void NoteOverhang(const FrameRecord& run) {
        const int64_t stripEnd = int64_t{offset_} + viewer_.DisplayWidth();
        if (!job_.horizontalOffset || run.Right() <= stripEnd) return;
        const int32_t next = run.x > offset_ ? run.x : static_cast<int32_t>(stripEnd);
        int32_t& reported = *job_.horizontalOffset;
        reported = reported == 0 ? next : std::min(reported, next);
    }

    Viewer& viewer_;
    TopicRange range_;
    const PrintJob& job_;
    RECT& position_;
    int pageHeight_;
    int offset_;
    int printedTo_ = 0;     // frames that end above this row were on the previous page
    bool blocked_ = false;  // the layout stops before a record that cannot be laid out
    Status unfinished_ = kOk;
};

}  // namespace

bool PrintFindBreak(const LayoutFcRecord& fc, const TopicRange& range, int pageHeight,
                    int& pageBottom) {
    const int before = pageBottom;
    for (const FrameRecord& frame : fc.frames) {
        const int top = fc.y + frame.y;
        const bool cut = top < before && top + frame.height > before;
        if (cut && frame.height <= pageHeight && IsPrinted(range, fc, frame))
            pageBottom = std::min(pageBottom, top);
    }
    return pageBottom != before;
}

Status PrintTopic(Viewer& clone, const SelectionRec* selection, const PrintJob& job) {
    return Printer(clone, OutputRange(clone, selection), job).Print();
}
