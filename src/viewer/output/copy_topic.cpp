/*
 * Walks the FCs of a range one by one, lays each out and turns its frames into plain text and RTF,
 * gathered side by side in two buffers. CopyTopicRange prepares the viewer and fetches the first
 * record; Copier then loops over the records, and within an FC over its frames, passing on those
 * that the range holds. Embedded windows put their data into the same buffers or straight into the
 * list, while the buffers become items of the list only after the last FC.
 */
#include "viewer/output/copy_topic.h"

#include <new>
#include <optional>
#include <span>

#include "viewer/frame/layout_fc.h"
#include "viewer/frame/packed_object.h"
#include "viewer/output/output_range.h"
#include "viewer/output/rtf_picture.h"
#include "viewer/output/rtf_text.h"
#include "viewer/winlayer/embed_window.h"

namespace {

// Layout needs some width, though nothing is wrapped for copying.
constexpr RECT kFallbackDisplay{0, 0, 2000, 2000};

constexpr char kLineEnd[] = "\r\n";

// The characters on either side of a frame that has none of its own.
struct Neighbours {
    TopicPosition before;
    TopicPosition after;
};

// Searches outwards from the mark at `index`, which has no position itself. Between text at 0 to 4
// and text at 5 to 9 this gives 4 and 5. With nothing behind the mark both are 4, and with no
// positions in the FC both are 0.
Neighbours NeighboursOf(const LayoutFcRecord& fc, size_t index) {
    const auto mark = fc.frames.begin() + index;
    const auto hasPosition = [](const FrameRecord& frame) { return frame.HasPosition(); };
    const auto previous = std::find_if(std::reverse_iterator(mark), fc.frames.rend(), hasPosition);
    const auto next = std::find_if(mark, fc.frames.end(), hasPosition);
    const int32_t before = previous != fc.frames.rend() ? previous->lastPosition : 0;
    const int32_t after = next != fc.frames.end() ? next->startPosition : before;
    return {{fc.Address(), before}, {fc.Address(), after}};
}

// A mark stands just before the command that it belongs to; a table's marks stand between cells.
bool RangeHoldsFrame(const TopicRange& range, const LayoutFcRecord& fc, size_t index) {
    const FrameRecord& frame = fc.frames[index];
    if (frame.HasPosition()) return RangeMeetsFrame(range, fc, frame);
    const auto [before, after] = NeighboursOf(fc, index);
    // In the same example, a selection that starts at 5 takes a paragraph mark but not a cell end,
    // since the cell before it is not selected.
    const bool separates =
        frame.kind == FrameKind::kCopyCellEnd || frame.kind == FrameKind::kCopyTableEnd;
    return range.Contains(after) && (!separates || range.Contains(before));
}

class Copier {
public:
    Copier(Viewer& viewer, const TopicRange& range, UINT format, ClipItemList& list)
        : viewer_(viewer), range_(range), format_(format), list_(list) {
        // A buffer exists only if its format is wanted, and the methods below test for it instead
        // of comparing formats again.
        if (format == kAllClipFormats || format == CF_TEXT) text_.emplace(viewer);
        if (format == kAllClipFormats || format == ClipRtfFormat()) rtf_.emplace(viewer);
    }

    // A record that cannot be fetched ends the copy quietly, with what was gathered.
    Status CopyFrom(FcRecordPtr record) {
        while (record) {
            LayoutFcRecord* fc =
                LayoutFc(viewer_, std::move(record), 0, PoolEnd::kTail, LayoutPurpose::kCopying);
            // Text and RTF gathered so far are dropped here, but items from embedded windows are
            // in the caller's list already and are returned beside the error.
            if (!fc) return kErrOutOfMemory;
            CopyFc(*fc);
            Status ignored = kOk;
            // The record was moved into the layout, so the loop goes on only if another is fetched
            // here. That must come before the discard, as the fetch starts from the record that
            // `fc` holds.
            if (RangeContinuesAfter(range_, *fc))
                record = FetchAdjacentInRegion(viewer_, *fc->record, true, ignored);
            DiscardLayoutFc(viewer_, *fc);
        }
        // The flag, not the buffer's size, decides: each FC writes paragraph control words even if
        // none of its frames are in the range. It is set only where `rtf_` exists.
        if (rtfHasContent_) AddItem(RtfFinish(*rtf_), ClipRtfFormat());
        if (text_) AddItem(OutBufFinish(*text_), CF_TEXT);
        return kOk;
    }

private:
    void CopyFc(const LayoutFcRecord& fc) {
        ByteReader in(fc.record->Object());
        // An object that cannot be read counts as an empty one, and its frames are copied all the
        // same.
        const PackedObject object = ReadObject(in).value_or(PackedObject{});
        inTable_ = object.Kind() == ObjectKind::kTable;
        if (rtf_) StartRtfParagraph(object);
        for (size_t i = 0; i < fc.frames.size(); ++i) {
            if (RangeHoldsFrame(range_, fc, i)) CopyFrame(fc, fc.frames[i]);
            // Set after the copy, and for frames outside the range too, so that CopyFrame sees
            // what the frame just before was.
            afterWindow_ = fc.frames[i].kind == FrameKind::kWindow;
        }
    }

    void StartRtfParagraph(const PackedObject& object) {
        ByteReader in(object.data);
        const auto attributes =
            object.Kind() == ObjectKind::kText ? UnpackParagraphAttributes(in) : std::nullopt;
        if (attributes) return RtfParagraphStart(*rtf_, *attributes);
        // Resets the paragraph formatting in RTF, which would otherwise carry over from the FC
        // before.
        Append("", "\\pard");
    }

    void CopyFrame(const LayoutFcRecord& fc, const FrameRecord& frame) {
        // Affects plain text only, except that a paragraph end inside a table writes nothing in
        // RTF either: there, cell ends give tabs and the table end gives the line end.
        const char* const lineEnd = inTable_ || afterWindow_ ? "" : kLineEnd;
        switch (frame.kind) {
            case FrameKind::kText: return CopyRun(fc, frame);
            case FrameKind::kWindow: return CopyWindow(frame.embed.window);
            case FrameKind::kCopyTab:
            case FrameKind::kCopyCellEnd: return Append("\t", "\\tab");
            case FrameKind::kCopyParagraphEnd: return Append(lineEnd, inTable_ ? "" : "\\par");
            case FrameKind::kCopyLineBreak: return Append(lineEnd, "\\line");
            case FrameKind::kCopyTableEnd: return Append(kLineEnd, "\\par");
            case FrameKind::kCopyNonBreakingSpace: return Append(" ", "\\~");
            default: return;
        }
    }

    void CopyRun(const LayoutFcRecord& fc, const FrameRecord& frame) {
        // For a frame of 8 characters that starts at 10 and a range from 12 to 15, this skips 2
        // and takes 3.
        const auto [skipped, count] = RunPartInRange(range_, fc, frame);
        const std::string_view run = fc.TextOf(frame).substr(skipped, count);
        if (run.empty()) return;
        if (text_) CopyTextRun(*text_, run, frame.text.fontId);
        if (rtf_) CopyRtfRun(*rtf_, run, frame.text.fontId);
        rtfHasContent_ = rtf_.has_value();
    }

    void CopyWindow(HWND window) {
        if (!viewer_.flags.highlightEmbedded) return;
        // Once set, the flag stays set, and the window is still asked, which a short-circuiting ||
        // would prevent.
        rtfHasContent_ |= ClipAddEmbedItems(rtf_ ? &*rtf_ : nullptr, text_ ? &*text_ : nullptr,
                                            list_, window, format_);
    }

    void Append(std::string_view text, std::string_view rtf) {
        if (text_) text_->bytes += text;
        if (rtf_) rtf_->bytes += rtf;
    }

    void AddItem(HGLOBAL data, UINT format) {
        // An empty text buffer arrives as null and adds no item.
        if (data) list_ = ClipItemAdd(list_, data, format);
    }

    Viewer& viewer_;
    TopicRange range_;
    UINT format_;
    ClipItemList& list_;
    std::optional<OutBuf> text_;
    std::optional<OutBuf> rtf_;
    bool rtfHasContent_ = false;  // more than control words
    bool inTable_ = false;
    bool afterWindow_ = false;
};

HANDLE LastOfFormat(std::span<const ClipItem> items, UINT format) {
    HANDLE last = nullptr;
    for (const ClipItem& item : items)
        if (item.format == format) last = item.data;
    return last;
}

bool AddPicture(OutBuf& rtf, std::span<const ClipItem> items) {
    // A DIB is preferred to a bitmap, and takes its colours from the palette item if the window
    // gave one.
    if (const HANDLE dib = LastOfFormat(items, CF_DIB))
        return RtfDibPicture(rtf, dib, static_cast<HPALETTE>(LastOfFormat(items, CF_PALETTE)));
    return RtfBitmapPicture(rtf, static_cast<HBITMAP>(LastOfFormat(items, CF_BITMAP)));
}

}  // namespace

bool ClipAddEmbedItems(OutBuf* rtf, OutBuf* text, ClipItemList& list, HWND window, UINT format) {
    const LRESULT answer = EmbedSend(window, EWIN_GETCLIPITEMS, format);
    const size_t rtfSizeBefore = rtf ? rtf->bytes.size() : 0;
    std::vector<ClipItem> others;
    for (const ClipItem& item : ClipItemsTake(reinterpret_cast<ClipItemList>(answer))) {
        const bool isRtf = rtf && item.format == ClipRtfFormat();
        // Without a buffer for its format, a text or RTF item stays whole and goes to the list
        // with the others.
        if (isRtf || (text && item.format == CF_TEXT)) {
            (isRtf ? rtf : text)->bytes += ClipBlockText(item.data);
            ClipItemFree(item);
        } else {
            others.push_back(item);
        }
    }
    // The picture is made before the items are passed on to `list`, so a bitmap ends up both in
    // the RTF and as an item of its own.
    if (rtf) AddPicture(*rtf, others);
    for (const ClipItem& item : others) list = ClipItemAdd(list, item.data, item.format);
    return rtf && rtf->bytes.size() > rtfSizeBefore;
}

ClipItemList CopyTopicRange(Viewer& clone, const SelectionRec* selection, UINT format,
                            Status& error) {
    clone.flags.copying = true;
    if (clone.DisplayIsEmpty()) clone.display = kFallbackDisplay;
    const TopicRange range = OutputRange(clone, selection);
    error = kOk;
    FcRecordPtr first = TopicFetch(clone.title, range.start.fc, clone.topic, error);
    if (!first) return nullptr;

    // Declared outside the try, so that items added before an exception are still returned,
    // together with the error.
    ClipItemList list = nullptr;
    try {
        error = Copier(clone, range, format, list).CopyFrom(std::move(first));
    } catch (const std::bad_alloc&) {
        error = kErrOutOfMemory;
    }
    return list;
}
