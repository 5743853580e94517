/*
 * Opens keyword lists from a title's store and answers questions about them. A list joins a B-tree
 * of sorted keywords with a map between keys and their numbers, plus an address file and a
 * full-text index where it has them. Calls about a single keyword go through WordWheelLookup,
 * which unpacks the stored value and address offset. WordWheelSearch borrows the title's breakers
 * and operators, and learns of search failures from the error record that the list gave its index
 * on opening.
 */
#include "engine/title/word_wheel.h"

#include <algorithm>

#include "engine/common/fts_status.h"
#include "engine/title/title.h"
#include "engine/title/title_search.h"

namespace {

constexpr size_t kMaxFileNameLength = 38;
constexpr uint16_t kKeywordNearDistance = 1;
constexpr int32_t kAddressSize = sizeof(TextAddress);

// In the tree's own order, so that case and accents count as they do in sorting.
bool BeginsWith(const BTree& tree, std::string_view key, std::string_view prefix) {
    // A ligature makes the matching part longer or shorter than the prefix.
    for (size_t length = 0; length <= key.size(); ++length) {
        // Tries ever longer beginnings of the key: for "abc" and prefix "ab" these are "", "a" and
        // "ab", which matches. An empty prefix matches at once.
        if (BtCompareKeys(key.substr(0, length), prefix, tree) == 0) return true;
    }
    return false;
}

}  // namespace

WordWheelSuffixes WordWheelSuffixesFor(std::string_view name) {
    if (name.starts_with('|')) return {"KWBTREE", "KWMAP", "KWINDEX", "KWDATA"};
    return {".WWT", ".WWM", ".WWI", {}};
}

std::optional<std::string> WordWheelMakeName(std::string_view name, std::string_view suffix) {
    if (name.size() + suffix.size() > kMaxFileNameLength) return std::nullopt;
    return std::string(name).append(suffix);
}

WordWheelPtr WordWheelOpen(TitleRecord* title, std::string_view name, bool readOnly) {
    FileSys* store = TitleFileSys(title);
    const WordWheelSuffixes suffixes = WordWheelSuffixesFor(name);
    // This check stands for the other files too, whose names are later built without one. The name
    // may have 31 characters with the "|" endings and 34 with the others.
    const std::optional<std::string> treeName = WordWheelMakeName(name, suffixes.tree);
    if (!store || name.empty() || !treeName) return nullptr;

    // No suffix is longer than the tree's.
    const auto fileName = [&](std::string_view suffix) { return *WordWheelMakeName(name, suffix); };
    const uint8_t flags = readOnly ? kFsReadOnly : kFsReadWrite;
    TitleFontTable(title);  // It brings the character maps by which keywords are compared.

    auto wheel = std::make_unique<WordWheel>();
    wheel->title = title;
    wheel->map = BtLoadMap(store, fileName(suffixes.map));
    wheel->keywords = BtOpen(*treeName, *store, flags, TitleGetCharMaps(title));
    if (!wheel->map || !wheel->keywords) return nullptr;
    if (!suffixes.addresses.empty()) {
        wheel->addresses = FsOpenFile(*store, fileName(suffixes.addresses), flags);
        // A list whose kind has addresses does not open without them.
        if (!wheel->addresses) return nullptr;
    }
    // A null index is accepted, and only searching then fails. The index is given the address of
    // the list's error record, which stays put when the handle is moved because the list itself is
    // on the heap.
    wheel->index = FtsOpenIndex(store, fileName(suffixes.index), nullptr, 0, &wheel->error);
    BtGetInfo(wheel->keywords.get(), nullptr, &wheel->count, nullptr);
    return wheel;
}

int32_t WordWheelCount(const WordWheel* wheel) { return wheel ? wheel->count : -1; }

Status WordWheelGetKey(WordWheel* wheel, int32_t index, std::string& key, size_t bufferSize) {
    if (!wheel) return kErrBadArgument;
    if (index < 0 || index >= wheel->count) return kErrIndexOutOfRange;
    return BtOrdinalToKey(wheel->keywords.get(), wheel->map.get(), &key, bufferSize, index);
}

Status WordWheelLookup(WordWheel* wheel, std::string_view keyword, KeywordRecord& record) {
    if (!wheel) return kFsFailed;
    Bytes stored;
    const Status status = BtLookup(wheel->keywords.get(), keyword, nullptr, &stored);
    if (status != kOk) return status;
    ByteReader in(stored);
    // Members in braces are initialised in order, so the two-byte value is read before the
    // four-byte offset. `record` is overwritten even when the stored bytes are too short, so its
    // contents count only with kOk.
    record = {.value = in.U16(), .addressOffset = in.I32()};
    return in.Ok() ? kOk : kFsBadFormat;
}

uint16_t WordWheelKeyValue(WordWheel* wheel, std::string_view keyword) {
    KeywordRecord record;
    return WordWheelLookup(wheel, keyword, record) == kOk ? record.value : kNoKeywordValue;
}

bool WordWheelSetKeyValue(WordWheel* wheel, std::string_view keyword, uint16_t value) {
    KeywordRecord record;
    // The lookup keeps unknown keywords from being inserted, and fetches the address offset that
    // must be written back beside the new value.
    if (WordWheelLookup(wheel, keyword, record) != kOk) return false;
    const Bytes stored = ByteWriter().U16(value).I32(record.addressOffset).Release();
    return BtInsertOrReplace(wheel->keywords.get(), keyword, stored) == kOk;
}

int32_t WordWheelPrefixIndex(WordWheel* wheel, std::string_view prefix) {
    // Covers a null list as well, whose count is -1.
    if (WordWheelCount(wheel) <= 0) return -1;
    BTree* tree = wheel->keywords.get();
    BtPosition position;
    const Status status = BtLookup(tree, prefix, &position, nullptr);
    // An absent prefix is the usual case: the position then tells where it would stand.
    if (status != kOk && status != kFsNotFound) return -1;
    // No block means that the prefix sorts after every keyword, so the last one is the answer,
    // provided the tree can be read.
    if (position.block == kBtNoBlock) {
        return BtLastEntry(tree, nullptr, nullptr, nullptr) == kOk ? wheel->count - 1 : -1;
    }

    std::string key;
    int32_t index = 0;
    if (BtGetEntry(tree, position, &key, kBtWholeKey, nullptr) != kOk ||
        BtKeyToOrdinal(tree, wheel->map.get(), &index, key) != kOk) {
        return -1;
    }
    // The key found is the prefix itself or the next one after it. Among "bar", "car" and "dog",
    // "c" finds "car" and gives 1; "cat" finds "dog", which does not match, and steps back to 1;
    // "a" finds "bar" and stays at 0.
    return index > 0 && !BeginsWith(*tree, key, prefix) ? index - 1 : index;
}

int32_t WordWheelGetAddresses(WordWheel* wheel, std::string_view keyword, int32_t first,
                              int32_t count, std::vector<TextAddress>& addresses) {
    addresses.clear();
    KeywordRecord record;
    if (WordWheelLookup(wheel, keyword, record) != kOk || !wheel->addresses) return -1;
    if (first < 0 || count < 0 || record.addressOffset < 0) return -1;

    // Computed in 64 bits, since a large `first` would overflow 32. With four-byte addresses,
    // offset 40 and `first` 2 give 48; a file of 60 bytes then has 3 left, so a `count` of 5 reads
    // 3 and returns 12.
    const int64_t start = record.addressOffset + int64_t{first} * kAddressSize;
    const int64_t available = (FsFileSize(*wheel->addresses) - start) / kAddressSize;
    // Starting at or beyond the end of the file is an empty answer, not a failure.
    if (available <= 0) return 0;
    Bytes stored(static_cast<size_t>(std::min<int64_t>(count, available)) * kAddressSize);
    if (FsReadExactly(*wheel->addresses, start, stored) != kOk) return -1;
    for (ByteReader in(stored); !in.AtEnd();) addresses.push_back(in.I32());
    return static_cast<int32_t>(stored.size());
}

Status WordWheelSearch(WordWheel* wheel, uint16_t flags, std::string_view query,
                       const Group* filter, Group* result) {
    if (!wheel || query.empty()) return kErrBadArgument;
    if (!wheel->index) return kErrNoKeywordIndex;
    const BreakerTable* titleBreakers = TitleBreakerTable(wheel->title);
    if (!titleBreakers) return kFtsCannotRun;

    // A copy, so that the title's own searches go on stemming and stopping as before.
    BreakerTable breakers = *titleBreakers;
    // Only the first slot is changed; the others stay as the title has them.
    breakers.slots.front().breaker = FBreakWords;
    breakers.slots.front().stopList = nullptr;

    ErrorRecord parsing;
    const std::unique_ptr<QueryTree> tree =
        FtsParseQuery({.text = query,
                       .breakers = &breakers,
                       .nearDistance = kKeywordNearDistance,
                       .flags = static_cast<uint16_t>(flags & kQueryAnyWord),
                       .filter = filter,
                       .opTable = TitleOpTable(wheel->title)},
                      &parsing);
    // The list's own error record plays no part in a parser failure.
    if (!tree) return static_cast<Status>(parsing.code);

    // Cleared because the index reports here: an old failure would otherwise be returned for this
    // search too.
    wheel->error = {};
    // The returned hits are dropped at once, as the answer is what the search marks in `result`.
    // The caller's flags affect the parsing alone.
    FtsSearch(*wheel->index, *tree, kSearchIndexOrder | kSearchInMemory | kSearchMarkGroup, result);
    return static_cast<Status>(wheel->error.code);
}
