/*
 * Runs full-text queries on a title and supplies the tables they need. The index, the breakers and
 * the operators are each loaded by the first call that asks, then kept in the title record for
 * later searches. TitleSearch gathers them, has the query parsed with the tables, runs the
 * resulting tree on the index and wraps the hits for the caller.
 */
#include "engine/title/title_search.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/common/fts_status.h"
#include "engine/fts/common/char_table_file.h"
#include "engine/title/title_record.h"

namespace {

// Removes the text up to the next blank or the end, and that blank.
std::string TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    // The minimum covers the last word, which has no blank after it: "ab" would otherwise lose
    // three characters of two. Two blanks in a row give an empty word.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return std::string(word);
}

// Fills the slot that one system record describes.
bool LoadSlot(TitleRecord& title, std::string_view record, BreakerTable& table) {
    record = record.substr(0, record.find('\0'));
    // The words are the slot's number, one that is skipped, the breaker's name and, optionally, a
    // stop list's name. Text that is no number reads as 0 and so means the first slot.
    const long number = std::strtol(TakeWord(record).c_str(), nullptr, 10);
    TakeWord(record);
    const Breaker breaker = BreakerByName(TakeWord(record));
    const std::string stopListName = TakeWord(record);
    if (!breaker || number < 0 || number >= std::ssize(table.slots)) return false;

    BreakerSlot& slot = table.slots[number];
    slot.breaker = breaker;
    slot.stopList = stopListName.empty() ? nullptr : FtsNewStopList();
    // No stop list is a success; a named one that cannot be loaded is a failure.
    return !slot.stopList || FtsLoadStopList(title.store.get(), slot.stopList.get(), stopListName,
                                             &title.error) == kOk;
}

std::unique_ptr<BreakerTable> LoadBreakerTable(TitleRecord& title) {
    auto table = std::make_unique<BreakerTable>();
    for (const ByteSpan record : title.system.Find(kTagBreaker)) {
        // One bad record discards the whole table. The title then keeps null, and the next call
        // starts again.
        if (!LoadSlot(title, AsText(record), *table)) return nullptr;
    }
    std::shared_ptr<CharTable> characters =
        FtsLoadCharTable(title.store.get(), kCharTableFileName, &title.error);
    // A title without a character table of its own is no failure. The slots in use share the one
    // table, which lives as long as any of them holds it.
    if (!characters) characters = FtsDefaultCharTable();
    for (BreakerSlot& slot : table->slots) {
        if (slot.breaker) slot.charTable = characters;
    }
    return table;
}

}  // namespace

FtsIndex* TitleIndex(TitleRecord* title) {
    if (!TitleIsValid(title)) return nullptr;
    if (!title->index) {
        title->index = FtsOpenIndex(title->store.get(), kIndexFileName, title->abortCallback,
                                    title->callbackData, &title->error);
    }
    return title->index.get();
}

BreakerTable* TitleBreakerTable(TitleRecord* title) {
    if (!TitleIsValid(title)) return nullptr;
    if (!title->breakers) title->breakers = LoadBreakerTable(*title);
    return title->breakers.get();
}

const OpTable* TitleOpTable(TitleRecord* title) {
    if (!TitleIsValid(title)) return nullptr;
    if (!title->operators) {
        title->operators = FtsLoadOpTable(title->store.get(), kOpTableFileName, &title->error);
    }
    // The default is stored like a loaded table, so later calls return it without trying the
    // title's file again.
    if (!title->operators) title->operators = FtsDefaultOpTable();
    return title->operators.get();
}

HilitePtr TitleSearch(TitleRecord* title, uint16_t flags, std::string_view query,
                      const Group* filter, uintptr_t /*reserved*/, uint16_t nearDistance,
                      Group* result, int32_t* hitCount, uint32_t* indexCount,
                      ErrorRecord* parseError) {
    // Set before anything can fail, so that the early returns below need not report. Only a parser
    // failure or success replaces it.
    if (parseError) *parseError = {.code = kFtsCannotRun};
    if (query.empty()) return nullptr;
    // An index that does not open leaves its code in the title's record, which the tables loaded
    // after it would overwrite.
    FtsIndex* index = TitleIndex(title);
    if (!index) return nullptr;
    // The parser gets just the any-word bit; the search further down gets the flags in full.
    const QueryRequest request{.text = query,
                               .breakers = TitleBreakerTable(title),
                               .nearDistance = nearDistance,
                               .flags = static_cast<uint16_t>(flags & kQueryAnyWord),
                               .filter = filter,
                               .opTable = TitleOpTable(title)};
    if (!request.breakers) return nullptr;

    ErrorRecord parsing;
    const std::unique_ptr<QueryTree> tree = FtsParseQuery(request, &parsing);
    if (!tree) {
        if (parseError) *parseError = parsing;
        return nullptr;
    }
    HitListPtr list = FtsSearch(*index, *tree, flags, result);
    if (!list) return nullptr;

    // The count is read first because the next step gives the list away.
    if (indexCount) *indexCount = FtsHitListIndexCount(list.get());
    HilitePtr hits = HiliteCreate(std::move(list));
    if (hitCount) *hitCount = HiliteHitCount(hits.get());
    ErrorSet(parseError, kOk);
    return hits;
}
