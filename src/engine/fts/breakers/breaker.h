// Word breakers turn text into the keys of the full-text index. Indexing and queries use the same
// breaker, so a query word finds an indexed word exactly when both give the same key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/common/char_table.h"
#include "engine/common/status.h"
#include "engine/fts/common/stop_list.h"

inline constexpr size_t kMaxKeyLength = 255;
inline constexpr size_t kMaxWrittenLength = 254;

// What a breaker carries from one piece of text to the next. It serves one job at a time.
struct BreakContext {
    enum class State : uint8_t { kBetweenWords, kInWord, kInNumber, kAfterNumberSeparator };

    std::string key;
    std::string written;  // the word as it stands in the text; for field breakers, all the text
    int32_t offset = 0;   // of `written`
    State state = State::kBetweenWords;
    bool escaped = false;
    // Punctuation at the end of a number, which belongs to it only if the number goes on.
    uint16_t trailingKey = 0;
    uint16_t trailingWritten = 0;
};

// For a context that must outlive a scope; any other can be a plain local.
inline std::unique_ptr<BreakContext> BreakNewContext() { return std::make_unique<BreakContext>(); }
inline void BreakFreeContext(std::unique_ptr<BreakContext>) {}

// Receives each word; the texts last only for the call. A nonzero result stops the breaker, which
// returns it.
using WordCallback = Status (*)(std::string_view written, std::string_view key, int32_t offset,
                                void* user);

// A breaker is called with any number of pieces of text, then once without text.
struct BreakRequest {
    bool IsStopWord(std::string_view key) const {
        return stopList && FtsIsStopWord(*stopList, key);
    }

    BreakContext* context = nullptr;
    std::optional<std::string_view> text;
    int32_t baseOffset = 0;  // the position of the text's first character, as the caller counts
    void* user = nullptr;
    WordCallback callback = nullptr;
    const StopList* stopList = nullptr;
    const CharTable* charTable = nullptr;  // needed by the two breakers of running text
    bool wildcards = false;                // wildcards are word characters
};

using Breaker = Status (*)(const BreakRequest& request);

// Running text, with each word's key as it is or reduced to its stem. 2006 for an over-long word.
Status FBreakWords(const BreakRequest& request);
Status FBreakAndStemWords(const BreakRequest& request);

// Blank-separated values, whose keys sort as the values do. 2208 for bad syntax, 2209 for a value
// out of range, 2215 for a "*", 2006 for more than 253 characters in all.
Status FBreakNumber(const BreakRequest& request);  // -1,234.5e6
Status FBreakDate(const BreakRequest& request);    // 12/31/1999, 1999, 44B
Status FBreakTime(const BreakRequest& request);    // 13:05, 13:05:59:99
Status FBreakEpoch(const BreakRequest& request);   // 65,000,000B

// Breaks the request's text as a whole: one call with it, then the call without.
Status BreakWholeText(Breaker breaker, BreakRequest request);

// The breaker with that name, such as "FBreakWords", whatever its case; null when there is none.
Breaker BreakerByName(std::string_view name);

// One way of breaking text that a title offers. Queries start with slot 0; DTYPE selects another.
struct BreakerSlot {
    Breaker breaker = nullptr;  // null in an empty slot
    std::shared_ptr<StopList> stopList;
    std::shared_ptr<CharTable> charTable;  // null: the built-in one
};

struct BreakerTable {
    static constexpr size_t kSlots = 16;

    std::array<BreakerSlot, kSlots> slots;
};
