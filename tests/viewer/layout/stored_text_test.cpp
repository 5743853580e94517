// Text objects as a file holds them: one worked out by hand, and damaged ones.
#include "viewer/frame/layout_fc.h"
#include "viewer/layout/layout_view.h"
#include "viewer/winlayer/device_context.h"

using namespace titlebuilder;
using namespace std::string_view_literals;

namespace {

Object Damaged(Object object, const std::function<void(Object&)>& damage) {
    damage(object);
    return object;
}

Object NestedDeeply(int levels) {
    return levels == 0 ? Object(Paragraph("core")) : Paragraph().Inline(NestedDeeply(levels - 1));
}

}  // namespace

TEST(StoredText, EveryPlaceholderTakesTheNextCommand) {
    auto record = std::make_unique<FcRecord>();
    record->bytes = {32,   0x42, 0x80, 30,         // a text of 33 bytes and 15 positions
                     0x00, 0x80, 0,    0,   0, 0,  // text offset 0, no attributes
                     0x80, 0,    0,                // font 0
                     0x20, 1,    2,    3,   4,     // a mark
                     0xE3, 9,    9,    9,   9,     // a hotspot with a value
                     0x89,                         // its end
                     0xC8, 2,    0,    'm', 0,     // a hotspot with a text
                     0x85, 3,    0,                // a line end with 3 pixels more
                     0x21, 1,    2,                // a shorter mark
                     0x82, 0xFF};
    record->textOffset = record->bytes.size();
    for (const char c : "\0ab\0\0cd\0\0e\0\0f\0\0"sv) record->bytes.push_back(c);

    LayoutView view(TitleOf({}));
    view.Show();
    Status error = kOk;
    const AcquiredDc dc(view.Get(), error);
    const LayoutFcRecord* fc = LayoutFc(view.Get(), std::move(record), 0, PoolEnd::kTail);
    ASSERT_NE(fc, nullptr);

    // Kind, first, start and last position, and the distance back to the hotspot's command.
    using Row = std::array<int, 5>;
    std::vector<Row> rows;
    for (const FrameRecord& frame : fc->frames) {
        rows.push_back({static_cast<int>(frame.kind), frame.firstPosition, frame.startPosition,
                        frame.lastPosition, frame.hotspotCommand});
    }
    EXPECT_EQ(rows, (std::vector<Row>{{1, 0, 1, 2, -1},
                                      {1, 3, 5, 6, 19},
                                      {1, 7, 9, 9, 13},
                                      {54, 10, 10, 10, -1},
                                      {1, 11, 12, 12, 13},
                                      {51, 13, 13, 13, -1}}));
    EXPECT_EQ(fc->frames.at(4).y, view.LineHeight() + 3);
}

TEST(StoredText, ADamagedRecordGivesACodeAndLeavesTheOthersStanding) {
    const Object text = Paragraph("text");
    const std::pair<const char*, Object> cases[] = {
        {"commands run out", Damaged(text, [](Object& o) { o.data.pop_back(); })},
        {"text runs out", Damaged(text, [](Object& o) { o.text.pop_back(); })},
        {"argument cut off", Damaged(text, [](Object& o) { o.data.back() = 0xC8; })},
        {"no attributes", RawObject(ObjectType::kCountedText, AsBytes("\0"sv))},
        {"no such column", Table::Absolute({{72}}).Cell(1, text)},
        {"nested too deeply", NestedDeeply(40)},
        {"too many frames", Paragraph(Repeated("a\t", 500))},
    };
    for (const auto& [what, object] : cases) {
        SCOPED_TRACE(what);
        TitleBuilder title;
        title.AddTopic("first").Add(object);
        title.AddTopic("second").Add("sound").Add(object);
        LayoutView view(title);
        EXPECT_EQ(view.Show(0), kErrOutOfMemory);
        EXPECT_TRUE(view.Get().fcs.empty() && view.Get().frames.empty());
        EXPECT_EQ(view.Show(1), kErrLayoutFailed);
        EXPECT_EQ(view.LineTexts(), Texts{"sound"});
    }
}

TEST(StoredText, ObjectsThatKeepPushingEachOtherAsideAreGivenUpOn) {
    // Each level is laid out once for every line that it fails to fit in beside the picture.
    Object object = Paragraph("core");
    for (int level = 0; level < 6; ++level) {
        object = Paragraph().FloatLeft(Block(1, 1000)).Inline(object);
    }
    LayoutView view(TitleOf({object}));
    EXPECT_EQ(view.Show(), kErrOutOfMemory);
}
