// A damaged index gives a code or a result that can be read to its end.
#include <algorithm>
#include <cstdlib>

#include "engine/adt/group.h"
#include "engine/fts/search/hilite.h"
#include "fuzz/fuzzer.h"
#include "support/test_index.h"

namespace {

// Most of a small index is padding, where mutations would be wasted. So an input is the header,
// then for each node its link, a byte to fill it with, and as many of its bytes as a u16 says.
constexpr size_t kMaxNodes = 24;

Bytes Shrink(ByteSpan file) {
    ByteWriter input;
    input.Append(file.first(kIndexHeaderSize));
    for (ByteReader in(file.subspan(kIndexFirstNodeOffset)); !in.AtEnd();) {
        const std::string_view data = in.Text(kLeafLinkOffset);
        const size_t used = data.find_last_not_of('\0') + 1;
        input.I32(in.I32()).U8(0).U16(used).Text(data.substr(0, used));
    }
    return input.Release();
}

Bytes Expand(ByteReader in) {
    ByteWriter file;
    file.Append(in.Take(kIndexHeaderSize)).Zeros(kIndexFirstNodeOffset - kIndexHeaderSize);
    for (size_t node = 0; node < kMaxNodes && !in.AtEnd(); ++node) {
        const int32_t link = in.I32();
        Bytes data(kLeafLinkOffset, in.U8());
        const size_t stated = in.U16();
        const ByteSpan used = in.Take(std::min({stated, data.size(), in.Remaining()}));
        std::copy(used.begin(), used.end(), data.begin());
        file.Append(data).I32(link);
    }
    return file.Release();
}

Bytes Seed(const IndexOptions& options, int32_t lastTopic = 2) {
    IndexWriter writer(options);
    writer.AddText(0, "a b c a nurse nurses", {.field = 1});
    writer.AddText(1, "b a b nursing", {.field = 200});
    writer.AddText(lastTopic, "c");
    return Shrink(writer.Build());
}

// Entries long enough to be given waypoints.
Bytes FrequentWordsSeed() {
    IndexWriter writer({.version = 7});
    for (int32_t topic = 0; topic < 260; ++topic)
        writer.AddText(topic, topic % 100 ? "a" : "a b c");
    return Shrink(writer.Build());
}

void ReadHits(HitListPtr list) {
    constexpr int32_t kHitsRead = 20;
    const HilitePtr hits = HiliteCreate(std::move(list));
    for (int32_t hit = 0; hit < std::min(HiliteHitCount(hits.get()), kHitsRead); ++hit) {
        if (HiliteHitTopic(hits.get(), hit) < 0) std::abort();
        HiliteGetEntry(hits.get(), hit, 0);
    }
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
    constexpr uint8_t kEverything =
        kIndexFields | kIndexWordNumbers | kIndexOffsets | kIndexLengths;
    constexpr int32_t kCrossesALeafInUnary = 33'000;
    return {Seed({}), FrequentWordsSeed(),
            Seed({.version = 7, .contents = kEverything, .weighted = true, .maxEntriesPerNode = 2}),
            Seed({.contents = kIndexLengths,
                  .coders = {},
                  .topicStepCoder = Coder{Coder::Kind::kFixed, 31}}),
            Seed({.contents = kEverything, .topicStepCoder = Coder{}}, kCrossesALeafInUnary)};
}

void FuzzOne(ByteSpan input) {
    TestIndex index(Expand(input));
    const GroupPtr group = GroupNew(100, nullptr);
    for (const char* query : {"nurse OR ? OR *s", "\"a b* c\"", "a NEAR b NEAR (a THRU z)",
                              "VFLD 1 b NOT VFLD 0 *ing", "c a"}) {
        HitListPtr list =
            index.Search(query, kSearchWeighted | kSearchInMemory | kSearchMarkGroup, group.get());
        if (!list && index.error.code == kOk) std::abort();
        ReadHits(std::move(list));
    }
}
