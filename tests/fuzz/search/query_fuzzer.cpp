// Any query text, through every breaker, gives a result or a parser code with its position.
#include <cstdlib>

#include "fuzz/fuzzer.h"
#include "support/test_index.h"

namespace {

// The first byte of an input chooses the first breaker and holds these.
constexpr uint8_t kSlotMask = 0x07;
// The choices stand above the slot bits, so they combine freely: 5 | kAnyWord is 0x0D, which gives
// slot 5 and the any-word flag.
constexpr uint8_t kAnyWord = 0x08;
constexpr uint8_t kNoOperators = 0x10;
constexpr uint8_t kOwnTables = 0x20;

// An abort is what the fuzzer reports as a finding, and unlike assert it also works in builds with
// NDEBUG.
void Check(bool condition) {
    if (!condition) std::abort();
}

// The request keeps a pointer to the operator table, so the table is static. The changes to slot 0
// last for one input, since FuzzOne sets all breakers anew.
void UseOwnTables(TestIndex& index) {
    static const OpTable kOperators{{{"et", OpCode::kAnd},
                                     {"puis", OpCode::kPhrase},
                                     {"a", OpCode::kThru},
                                     {"champ", OpCode::kField},
                                     {"X", static_cast<OpCode>('"')}}};
    index.request.opTable = &kOperators;
    BreakerSlot& slot = index.breakers.slots[0];
    slot.charTable->entries[':'].charClass = CharClass::kNumberSeparator;
    slot.stopList = FtsNewStopList();
    FtsAddStopWord(*slot.stopList, "b");
}

// The words found must not depend on where the text is cut into pieces.
std::string BreakInTwo(const BreakerSlot& slot, std::string_view text, size_t cut) {
    std::string words;
    // The lambda captures nothing, so the string to fill arrives through the user pointer. The
    // offset is recorded too: a right word at a wrong place must also make the two results differ.
    const WordCallback collect = [](std::string_view written, std::string_view key, int32_t offset,
                                    void* user) {
        Check(written.size() <= kMaxWrittenLength && key.size() <= kMaxKeyLength);
        static_cast<std::string*>(user)->append(written).append(key).append(std::to_string(offset));
        return kOk;
    };
    BreakContext context;
    BreakRequest request{&context,
                         text.substr(0, cut),
                         0,
                         &words,
                         collect,
                         slot.stopList.get(),
                         slot.charTable.get()};
    // Both calls share one request and so one context, which is how a word that began in the first
    // piece can be finished in the second.
    Status status = slot.breaker(request);
    request.text = text.substr(cut);
    // Offsets must count from the start of the whole text, not of the piece.
    request.baseOffset = static_cast<int32_t>(cut);
    if (status == kOk) status = BreakWholeText(slot.breaker, request);
    // The status is part of the result, so both ways of cutting must also fail alike.
    return words + std::to_string(status);
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
    const std::pair<uint8_t, std::string_view> seeds[] = {
        {0, "(a OR b) NOT c NEAR \"a b*\" AND n?rs*"},
        {0,
         "VFLD 2 (a THRU c) DTYPE 1 -1,234.5e6 DTYPE 2 1/1/1990 THRU 44B DTYPE 3 1:30 DTYPE 4 5b"},
        {5 | kAnyWord, "Relational hopping filing \xC6sop don't 1,000.50."},
        {kNoOperators, "VFLD 1 (a \"b"},
        {kOwnTables, "c puis c et b-a-d 1:30 champ 2 X"}};
    std::vector<Bytes> inputs;
    for (const auto& [choices, text] : seeds)
        inputs.push_back(ByteWriter().U8(choices).Text(text).Release());
    return inputs;
}

// The index is built once for speed. Breakers, flags, operator table and error are therefore set
// again for each input, or one input would influence the next.
void FuzzOne(ByteSpan input) {
    static TestIndex index(IndexOfTexts({"a b c a a b", "nurses c b", "c c d 1,000.50"}));
    ByteReader in(input);
    const uint8_t choices = in.U8();
    const std::string_view text = AsText(in.Rest());

    index.breakers = AllBreakers();
    // A slot without a breaker leaves the first one in place. Only the breaker function moves;
    // slot 0 keeps its own character table and stop list.
    if (const Breaker breaker = index.breakers.slots[choices & kSlotMask].breaker)
        index.breakers.slots[0].breaker = breaker;
    index.request.flags =
        (choices & kAnyWord ? kQueryAnyWord : 0) | (choices & kNoOperators ? kQueryNoOperators : 0);
    index.request.opTable = nullptr;
    if (choices & kOwnTables) UseOwnTables(index);

    const BreakerSlot& slot = index.breakers.slots[0];
    // A cut at 0 puts the whole text into the second piece, which is compared with a cut in the
    // middle.
    Check(BreakInTwo(slot, text, 0) == BreakInTwo(slot, text, text.size() / 2));

    index.error = {};
    if (index.Search(text, kSearchInMemory)) return;
    const int32_t code = index.error.code;
    // The range check counts on the parser's codes being numbered without foreign ones between the
    // first and the last.
    Check((code >= kQueryEmpty && code <= kQueryWildcardInValue) || code == kFtsWordTooLong ||
          code == kFtsTooManyNodes || code == kFtsInconsistent);
    // The position may equal the length, for an error found at the end of the text.
    Check(index.error.detail >= 0 && index.error.detail <= std::ssize(text));
}
