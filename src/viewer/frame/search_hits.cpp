/*
 * Works out which parts of the laid-out frames the search hits cover, stores them as rectangles on
 * those frames, and draws or inverts them. For each FC, HitComputeFrameRects walks the entries
 * that start in it, PiecesOf splits a hit over the frames, and LevelRows evens out the heights
 * before the rectangles are stored with their hit index. The entries have to be sorted by
 * position, since the first one is found by binary search. Rectangles are appended, so the old
 * ones have to be freed before computing again.
 */
#include "viewer/frame/search_hits.h"

#include <algorithm>
#include <new>
#include <span>
#include <vector>

#include "engine/fts/search/highlight_array.h"
#include "viewer/frame/text_position.h"
#include "viewer/winlayer/embed_window.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

// A rectangle drawn without a pen leaves out its last column and row.
constexpr int kPenlessMargin = 1;

// The part of one hit that falls on one frame.
struct Piece {
    FrameRecord* frame;
    RECT rect;
};

RECT WindowPieceRect(const FrameRecord& frame, int hitLength) {
    // Starts out empty, so a window that fills in nothing yields an empty rectangle at the frame's
    // corner.
    RECT rect{};
    EmbedSend(frame.embed.window, EWIN_HITRECT, hitLength, &rect);
    OffsetRect(&rect, frame.x, frame.y);  // the window answers in its own coordinates
    return rect;
}

// The positions from `first` up to `end`, relative to the FC's origin.
RECT HitPieceRect(Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame, int32_t first,
                  int32_t end, int hitLength) {
    if (frame.kind == FrameKind::kWindow) return WindowPieceRect(frame, hitLength);
    if (frame.kind != FrameKind::kText) return {frame.x, frame.y, frame.Right(), frame.Bottom()};
    // Both edges are measured from the frame's left. The added pixel makes up for the column and
    // row that HitDrawRect's penless rectangle leaves out.
    return {frame.x + FrameWidthBefore(viewer, fc, frame, first), frame.y,
            frame.x + FrameWidthBefore(viewer, fc, frame, end) + kPenlessMargin,
            frame.Bottom() + kPenlessMargin};
}

std::vector<Piece> PiecesOf(Viewer& viewer, LayoutFcRecord& fc, int32_t position, int length) {
    std::vector<Piece> pieces;
    int remaining = length;
    for (FrameRecord& frame : fc.frames) {
        // Skips frames without a position of their own and those that end before the hit starts.
        if (!frame.HasPosition() || frame.lastPosition < position) continue;
        // The commands between two frames take positions, but are no part of the hit's length.
        const int32_t first = std::max(position, frame.startPosition);
        // Ends at the hit's last character or the frame's, whichever comes first. For 8 characters
        // from position 10 and a frame ending at 13, four are used up; if the next text frame
        // starts at 15, the remaining four are 15 to 18.
        const int32_t end = std::min(first + remaining, frame.lastPosition + 1);
        pieces.push_back({&frame, HitPieceRect(viewer, fc, frame, first, end, length)});
        remaining -= end - first;
        // A picture, window or other non-text frame ends the hit, whatever length is left.
        if (remaining <= 0 || frame.kind != FrameKind::kText) break;
    }
    return pieces;
}

// Gives the pieces of one row the same top and bottom, whatever their fonts.
void HitSetRowBand(std::span<Piece> row) {
    LONG top = LONG_MAX;
    LONG bottom = LONG_MIN;
    for (const Piece& piece : row) {
        top = std::min(top, piece.rect.top);
        bottom = std::max(bottom, piece.rect.bottom);
    }
    // Pieces spanning 10 to 26 and 6 to 29 both become 6 to 29, so the marks form an even band.
    for (Piece& piece : row) piece.rect = {piece.rect.left, top, piece.rect.right, bottom};
}

// A wrapped hit continues further left or below the previous frame, and either one starts a new
// row.
bool SharesRow(const FrameRecord& frame, const FrameRecord& next) {
    return next.kind == FrameKind::kText && next.y < frame.Bottom() && next.x > frame.x;
}

void LevelRows(std::span<Piece> pieces) {
    while (!pieces.empty()) {
        size_t count = 1;
        // Compares neighbours, not the row's first piece, so a row can grow over frames of
        // differing heights.
        while (count < pieces.size() && SharesRow(*pieces[count - 1].frame, *pieces[count].frame)) {
            ++count;
        }
        HitSetRowBand(pieces.first(count));
        pieces = pieces.subspan(count);
    }
}

void HitFreeObjectRects(FrameRecord& frame) {
    // The stored rectangles tell whether there is anything to clear, so this test has to come
    // before they are dropped.
    if (!frame.hitRects.empty()) EmbedSend(frame.embed.window, EWIN_CLEARHITS);
    frame.hitRects.clear();
}

// The index of the first entry that does not lie before the FC.
int HitFirstInFc(const HighlightArray& hits, const LayoutFcRecord& fc) {
    const uint32_t start = FrameTextAddress(fc, 0);
    return std::ranges::lower_bound(hits.entries, start, {}, &Highlight::position) -
           hits.entries.begin();
}

// Entry `n`; null when it does not belong to the FC.
const Highlight* HitNthInFc(const HighlightArray& hits, const LayoutFcRecord& fc, int n) {
    // Checks the upper bound alone; `n` has to be 0 or more, as it is when counting up from
    // HitFirstInFc.
    const bool inFc = n < std::ssize(hits.entries) && FcHoldsAddress(fc, hits.entries[n].position);
    return inFc ? &hits.entries[n] : nullptr;
}

void HitDrawRect(const Viewer& viewer, int x, int y, const RECT& rect) {
    const HDC dc = viewer.device.dc;
    const SavedDcState saved(dc);
    // Without a pen, Rectangle draws no border, and neighbouring pieces are filled by the brush
    // alone.
    SelectObject(dc, GetStockObject(NULL_PEN));
    if (viewer.highlightBrush) SelectObject(dc, viewer.highlightBrush);
    // These two colours take effect when the brush is a monochrome pattern.
    SetTextColor(dc, viewer.textColor);
    SetBkColor(dc, viewer.backColor);
    SetBkMode(dc, OPAQUE);
    SetROP2(dc, viewer.highlightMode);
    Rectangle(dc, x + rect.left, y + rect.top, x + rect.right, y + rect.bottom);
}

// A second call with the same arguments restores the pixels.
void HitInvertRect(const Viewer& viewer, int x, int y, RECT rect) {
    OffsetRect(&rect, x, y);
    rect.bottom -= kPenlessMargin;
    InvertRect(viewer.device.dc, &rect);
}

}  // namespace

int HitEntryCount(const Viewer& viewer) {
    return viewer.highlights ? static_cast<int>(viewer.highlights->entries.size()) : 0;
}

bool FcHoldsAddress(const LayoutFcRecord& fc, TextAddress address) {
    const int32_t offset = TextOffset(address);
    // The range is half open: a base of 100 with 40 characters holds 100 to 139, and an FC without
    // characters holds no address. The sum is made in 64 bits so that it cannot overflow.
    return TextBlock(address) == RecordBlock(fc.Address()) && offset >= fc.CharBase() &&
           offset < int64_t{fc.CharBase()} + fc.charCount;
}

void HitComputeFrameRects(Viewer& viewer, LayoutFcRecord& fc) try {
    if (!viewer.highlights) return;
    const HighlightArray& hits = *viewer.highlights;
    // Stops at the first entry outside the FC; as the entries are sorted, no later one can belong
    // to it.
    for (int n = HitFirstInFc(hits, fc); const Highlight* hit = HitNthInFc(hits, fc, n); ++n) {
        const int32_t position = TextOffset(hit->position) - fc.CharBase();
        std::vector<Piece> pieces = PiecesOf(viewer, fc, position, hit->length);
        LevelRows(pieces);
        // Stores `n` with the rectangle, which lets HitRectOn find the pieces of a given hit.
        for (const Piece& piece : pieces) piece.frame->hitRects.push_back({piece.rect, n});
    }
} catch (const std::bad_alloc&) {
    // The text is shown all the same, without the remaining marks.
}

void HitComputeRects(Viewer& viewer) {
    for (LayoutFcRecord& fc : viewer.fcs) HitComputeFrameRects(viewer, fc);
}

void HitFreeFrameRects(LayoutFcRecord& fc) {
    for (FrameRecord& frame : fc.frames) HitFreeObjectRects(frame);
}

void HitFreeRects(Viewer& viewer) {
    for (LayoutFcRecord& fc : viewer.fcs) HitFreeFrameRects(fc);
}

void HitDrawObjectRects(Viewer& viewer, const FrameRecord& frame, int x, int y) {
    // Window frames are passed over here, although HitInvertObjectRects does invert their
    // rectangles. Nothing is marked on paper.
    if (viewer.flags.printing || frame.kind == FrameKind::kWindow) return;
    for (const HitRect& hit : frame.hitRects) HitDrawRect(viewer, x, y, hit.rect);
}

void HitInvertObjectRects(Viewer& viewer, const FrameRecord& frame, int x, int y) {
    if (viewer.flags.printing) return;
    for (const HitRect& hit : frame.hitRects) HitInvertRect(viewer, x, y, hit.rect);
}
