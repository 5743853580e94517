#include "phrasectl/data/phrase_collector.h"

#include <algorithm>
#include <cmath>

#include "dbase/db_table.h"
#include "phrasectl/data/cipher.h"
#include "phrasectl/data/field_text.h"
#include "phrasectl/data/named_table.h"
#include "phrasectl/data/text_set.h"

namespace {

// A query reads no further row once it has added more phrases than this.
constexpr size_t kPhraseLimit = 500;
// So many shuffled phrases, the first of a table, are placed counting from the end.
constexpr size_t kPlacedFromEnd = 6;
constexpr size_t kFewestCappedPairs = 6;

std::string FinishPhrase(std::string_view stored, const ReplaceTexts& texts) {
    std::string phrase = ExpandNewlineEscapes(texts.ReplacePlaceholders(stored));
    const bool isSentence = phrase.find(' ') != phrase.npos;
    if (isSentence && std::string_view(".!?").find(phrase.back()) == phrase.npos) phrase += '.';
    return phrase;
}

}  // namespace

bool PhraseCollector::Collect(const std::string& folder, const PhraseQuery& query,
                              const ReplaceTexts& texts) {
    DbTable table;
    if (OpenNamedTable(table, folder, query.table) != DbError::kNone) return false;
    const DbField* phrase = table.Field("Phrase");
    DbCursor rows(table, query.expression);
    if (!phrase || rows.Error() != DbError::kNone) return true;

    addedByQuery_ = 0;
    randomState_ = query.seed;
    while (addedByQuery_ <= kPhraseLimit && rows.Next()) {
        const std::string plainText = PhraseCipherDecode(UpToNul(rows.Text(*phrase)));
        if (!plainText.empty()) AddRow(plainText, query.placement, texts);
    }
    return rows.Error() == DbError::kNone;
}

void PhraseCollector::AddRow(std::string_view plainText, Placement placement,
                             const ReplaceTexts& texts) {
    for (size_t start = 0, index = 0; start <= plainText.size(); ++index) {
        const size_t end = std::min(plainText.find('\n', start), plainText.size());
        const size_t place = std::min(NextPlace(placement, index), phrases_.size());
        phrases_.insert(phrases_.begin() + place,
                        FinishPhrase(plainText.substr(start, end - start), texts));
        ++addedByQuery_;
        if (placement == Placement::kInterleaved) ++interleaved_;
        start = end + 1;
    }
}

size_t PhraseCollector::NextPlace(Placement placement, size_t indexInRow) {
    if (placement == Placement::kAtEnd) return phrases_.size();
    if (placement == Placement::kInterleaved) return 2 * indexInRow;
    const size_t random = RandomUpTo(addedByQuery_);
    return addedByQuery_ < kPlacedFromEnd ? addedByQuery_ - random : random;
}

// A generator of our own: seeding the runtime library's would disturb the host's random numbers.
size_t PhraseCollector::RandomUpTo(size_t limit) {
    constexpr uint32_t kLargest = 0x7FFF;
    randomState_ = randomState_ * 214013 + 2531011;
    const float fraction = static_cast<float>(randomState_ >> 16 & kLargest) / kLargest;
    return std::min(static_cast<size_t>(std::ceil(limit * double{fraction})), limit);
}

void PhraseCollector::Cap() {
    const size_t length = 2 * std::max(interleaved_, kFewestCappedPairs) + 1;
    if (phrases_.size() > length) phrases_.resize(length);
}
