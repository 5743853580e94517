#include "viewer/output/print_topic.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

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

// Whether a page bottom at `before` cuts a frame that fits a page, and so must move up to its top.
bool CutsFrame(int top, int height, int pageHeight, int before) {
    return top < before && top + height > before && height <= pageHeight;
}

// The rows of a drawn text run's box that carry ink, found by drawing the run on a blank bitmap
// with the very call that prints it: letters, underline, strike-out, overhang and all.
class InkMeter {
public:
    explicit InkMeter(Viewer& viewer) : viewer_(viewer) {}

    // [first, end) from the top of the run's box; {0, 0} without ink, and the whole box when the
    // run cannot be drawn off the page.
    std::pair<int, int> Rows(std::string_view text, const FrameRecord& run) {
        const std::pair<int, int> box{0, run.height};
        // A run may start left of its box by half its font's overhang, and slanted letters may
        // reach past its right edge: a margin of its height on either side holds them.
        const int margin = run.height;
        const SIZE size{std::max(run.width, 0) + 2 * margin, run.height};
        if (!Reserve(size)) return box;
        std::fill_n(pixels_, size_t{static_cast<size_t>(size_.cx)} * size.cy, kBlank);

        const HDC device = std::exchange(viewer_.device.dc, dc_.get());
        FontForget(viewer_);
        {
            const SavedDcState saved(dc_.get());
            DrawTextFrame(viewer_, text, run, margin - run.x, -run.y, nullptr, false);
        }
        SelectObject(dc_.get(), GetStockObject(SYSTEM_FONT));  // the font cache may delete it
        FontForget(viewer_);
        viewer_.device.dc = device;
        GdiFlush();

        std::pair<int, int> ink{INT_MAX, INT_MIN};
        for (int row = 0; row < size.cy; ++row) {
            const uint32_t* first = pixels_ + size_t{static_cast<size_t>(size_.cx)} * row;
            if (std::any_of(first, first + size.cx, [](uint32_t pixel) { return pixel != kBlank; }))
                ink = {std::min(ink.first, row), row + 1};
        }
        return ink.first < ink.second ? ink : std::pair{0, 0};
    }

private:
    static constexpr uint32_t kBlank = 0xFFFFFF;  // the paper's white, which print mode draws on

    bool Reserve(SIZE size) {
        if (!dc_) dc_.reset(CreateCompatibleDC(viewer_.device.dc));
        if (!dc_) return false;
        if (bitmap_ && size.cx <= size_.cx && size.cy <= size_.cy) return true;
        const SIZE grown{std::max(size.cx, size_.cx), std::max(size.cy, size_.cy)};
        const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), grown.cx, -grown.cy, 1, 32}};
        void* bits = nullptr;
        GdiPtr<HBITMAP> bitmap(
            CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!bitmap) return false;
        SelectObject(dc_.get(), bitmap.get());
        bitmap_ = std::move(bitmap);
        pixels_ = static_cast<uint32_t*>(bits);
        size_ = grown;
        return true;
    }

    Viewer& viewer_;
    GdiPtr<HBITMAP> bitmap_;  // declared before the context that holds it, so that it outlives it
    GdiPtr<HDC> dc_;
    uint32_t* pixels_ = nullptr;
    SIZE size_{};
};

// What a print knows of one laid-out FC, learnt when the FC is first met: its printed frames, the
// rows that they ink, and which of them have come within a page and are not printed to their end.
// All rows are from the FC's top, which stays fixed as the layout moves up page by page.
struct FcPlan {
    struct Entry {
        int index;  // into the FC's frames
        int top;
        int bottom;
        int inkFirst;
        int inkEnd;
        bool sliced;  // taller than a page
    };

    size_t frameCount = 0;
    std::vector<Entry> byTop;
    std::vector<int> inkEnds;          // ascending
    std::vector<int> firstInkFromEnd;  // of the entries whose ink ends at inkEnds[i] or below it
    int lowestBottom = INT_MIN;
    int lowestInkEnd = INT_MIN;
    int lowestSlicedInkEnd = INT_MIN;
    size_t next = 0;            // the entries of byTop from here on have not come within a page
    std::vector<size_t> shown;  // entries that have, and may still be drawn

    bool Empty() const { return byTop.empty(); }

    // The highest ink row among the entries whose ink ends below `row`; INT_MAX for none.
    int FirstInkEndingBelow(int row) const {
        const auto from = std::ranges::upper_bound(inkEnds, row);
        return from == inkEnds.end() ? INT_MAX : firstInkFromEnd[from - inkEnds.begin()];
    }
};

// Each page shows the layout's rows from 0 down to a break; the layout then moves up.
class Printer {
public:
    Printer(Viewer& viewer, const TopicRange& range, const PrintJob& job)
        : viewer_(viewer),
          range_(range),
          job_(job),
          position_(*job.position),
          pageHeight_(job.page.bottom - job.page.top),
          offset_(job.horizontalOffset ? *job.horizontalOffset : 0),
          meter_(viewer) {}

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
    // The plan of every laid-out FC, with the FC. Plans of FCs that the layout has left behind go.
    template <typename Visit>
    void ForEachPlan(Visit visit) {
        const RecordAddress first = viewer_.fcs.front().Address();
        plans_.erase(plans_.begin(), plans_.lower_bound(first));
        for (const LayoutFcRecord& fc : viewer_.fcs) visit(fc, PlanOf(fc));
    }

    FcPlan& PlanOf(const LayoutFcRecord& fc) {
        FcPlan& plan = plans_[fc.Address()];
        if (plan.frameCount != fc.frames.size() || plan.frameCount == 0) plan = MakePlan(fc);
        return plan;
    }

    FcPlan MakePlan(const LayoutFcRecord& fc) {
        FcPlan plan;
        plan.frameCount = fc.frames.size();
        for (int index = 0; index < std::ssize(fc.frames); ++index) {
            const FrameRecord& frame = fc.frames[index];
            if (!IsPrinted(range_, fc, frame)) continue;
            const bool sliced = frame.height > pageHeight_;
            auto [first, end] = std::pair{0, frame.height};
            if (sliced && frame.kind == FrameKind::kText) {
                const FrameRecord run = CutToRange(fc, frame);
                std::tie(first, end) =
                    run.text.count == 0 ? std::pair{0, 0} : meter_.Rows(fc.Text(), run);
            }
            plan.byTop.push_back(
                {index, frame.y, frame.Bottom(), frame.y + first, frame.y + end, sliced});
        }
        std::ranges::stable_sort(plan.byTop, {}, &FcPlan::Entry::top);

        std::vector<const FcPlan::Entry*> byInkEnd;
        for (const FcPlan::Entry& entry : plan.byTop) {
            byInkEnd.push_back(&entry);
            plan.lowestBottom = std::max(plan.lowestBottom, entry.bottom);
            plan.lowestInkEnd = std::max(plan.lowestInkEnd, entry.inkEnd);
            if (entry.sliced)
                plan.lowestSlicedInkEnd = std::max(plan.lowestSlicedInkEnd, entry.inkEnd);
        }
        std::ranges::sort(byInkEnd, {}, &FcPlan::Entry::inkEnd);
        plan.firstInkFromEnd.resize(byInkEnd.size());
        int first = INT_MAX;
        for (size_t i = byInkEnd.size(); i-- > 0;) {
            first = std::min(first, byInkEnd[i]->inkFirst);
            plan.firstInkFromEnd[i] = first;
        }
        for (const FcPlan::Entry* entry : byInkEnd) plan.inkEnds.push_back(entry->inkEnd);
        return plan;
    }

    // The entries that may be drawn on the page, or cut by its bottom: all whose tops lie above
    // `limit` and that are not printed to their end.
    std::vector<size_t>& Shown(const LayoutFcRecord& fc, FcPlan& plan, int limit) {
        for (; plan.next < plan.byTop.size() && fc.y + plan.byTop[plan.next].top <= limit;
             ++plan.next)
            plan.shown.push_back(plan.next);
        std::erase_if(plan.shown,
                      [&](size_t entry) { return fc.y + plan.byTop[entry].bottom <= printedTo_; });
        return plan.shown;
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

    // Whether ink is still to be drawn below the rows printed on earlier pages. Only text lines
    // taller than a page leave rows out: those of their boxes that they draw nothing on.
    bool AnythingLeft() {
        bool left = false;
        ForEachPlan([&](const LayoutFcRecord& fc, const FcPlan& plan) {
            left = left || (!plan.Empty() && fc.y + plan.lowestInkEnd > printedTo_);
        });
        return left;
    }

    // How many rows from the top hold only rows without ink of lines that are taller than a page,
    // and nothing else that is yet to be printed.
    int BlankRowsAhead() {
        int blank = pageHeight_;
        bool slicing = false;
        ForEachPlan([&](const LayoutFcRecord& fc, const FcPlan& plan) {
            if (plan.Empty()) return;
            slicing = slicing || int64_t{fc.y} + plan.lowestSlicedInkEnd > printedTo_;
            const int first = plan.FirstInkEndingBelow(printedTo_ - fc.y);
            if (first != INT_MAX) blank = std::min(blank, fc.y + first);
        });
        return slicing ? blank : 0;
    }

    // A page that would show only rows without ink is passed without a sheet.
    Status PassBlankRows() {
        Status error = kOk;
        for (int blank = 0; error == kOk && AnythingLeft() && (blank = BlankRowsAhead()) > 0;) {
            const int moved = LayoutFill(viewer_, -blank, error);
            error = Noted(error);
            printedTo_ = std::max(printedTo_ + moved, 0);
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
        ForEachPlan([&](const LayoutFcRecord& fc, const FcPlan& plan) {
            fits = fits && (plan.Empty() || fc.y + plan.lowestBottom <= viewer_.DisplayHeight());
        });
        return fits;
    }

    // The next topic goes on below the last frame, and the space that its FC leaves after its text.
    void PrintLastPage() {
        DrawRows(viewer_.DisplayHeight());
        int used = 1;
        const LayoutFcRecord* lastFc = &viewer_.fcs.front();
        ForEachPlan([&](const LayoutFcRecord& fc, const FcPlan& plan) {
            if (plan.Empty()) return;
            used = std::max(used, fc.y + plan.lowestBottom);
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
        while (bottom > 0 && RaiseBreak(bottom, limit)) continue;
        int advance = bottom = std::max(bottom, 0);
        if (bottom == 0 && limit >= pageHeight_) {
            // Columns whose lines never end together: what is cut goes to the next page by itself.
            advance = bottom = limit;
            RaiseBreak(advance, limit);
        }
        DrawRows(bottom);
        printedTo_ = bottom - advance;
        return advance;
    }

    bool RaiseBreak(int& bottom, int limit) {
        const int before = bottom;
        ForEachPlan([&](const LayoutFcRecord& fc, FcPlan& plan) {
            for (const size_t index : Shown(fc, plan, limit)) {
                const FcPlan::Entry& entry = plan.byTop[index];
                const int top = fc.y + entry.top;
                if (CutsFrame(top, entry.bottom - entry.top, pageHeight_, before))
                    bottom = std::min(bottom, top);
            }
        });
        return bottom != before;
    }

    void DrawRows(int bottom) {
        {
            const SavedDcState saved(job_.dc);
            IntersectClipRect(job_.dc, SHRT_MIN, position_.top, SHRT_MAX, position_.top + bottom);
            ForEachPlan([&](const LayoutFcRecord& fc, FcPlan& plan) {
                std::vector<int> drawn;
                for (const size_t index : Shown(fc, plan, bottom)) {
                    const FcPlan::Entry& entry = plan.byTop[index];
                    const int frameBottom = fc.y + entry.bottom;
                    const bool sliced = entry.sliced && fc.y + entry.top < bottom;
                    if (frameBottom > printedTo_ && (frameBottom <= bottom || sliced))
                        drawn.push_back(entry.index);
                }
                std::ranges::sort(drawn);  // in the order of the layout, as on the screen
                for (const int index : drawn) Draw(fc, fc.frames[index]);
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
    InkMeter meter_;
    std::map<RecordAddress, FcPlan> plans_;
};

}  // namespace

bool PrintFindBreak(const LayoutFcRecord& fc, const TopicRange& range, int pageHeight,
                    int& pageBottom) {
    const int before = pageBottom;
    for (const FrameRecord& frame : fc.frames) {
        const int top = fc.y + frame.y;
        if (CutsFrame(top, frame.height, pageHeight, before) && IsPrinted(range, fc, frame))
            pageBottom = std::min(pageBottom, top);
    }
    return pageBottom != before;
}

Status PrintTopic(Viewer& clone, const SelectionRec* selection, const PrintJob& job) {
    return Printer(clone, OutputRange(clone, selection), job).Print();
}
