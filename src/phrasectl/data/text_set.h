// Every text that the control shows. The phrase database supplies them, so that it also decides
// the language.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "phrasectl/data/replace_texts.h"

// The values are the `StringID` keys of the text table.
enum class UiText {
    kInsertCaption = 0,
    kSectionLabel = 1,
    kFindButton = 2,
    kInsertButton = 3,
    kCloseButton = 4,
    kDragTip = 5,
    kNone = 6,  // Never shown.
    kFindMore = 7,
    kFindCaption = 8,
    kKeyWordsLabel = 9,
    kExampleButton = 10,
    kCancelButton = 11,
    kSearchButton = 12,
    kNoQuery = 13,
    kNoQueryCaption = 14,
    kNotFound = 15,
    kNotFoundCaption = 16,
    kExample = 17,
    kExampleCaption = 18,
    kSearching = 19,
    kGrouping = 20,
    kDatabaseError = 21,
};

// Indexed by UiText.
using UiTexts = std::array<std::string, static_cast<size_t>(UiText::kDatabaseError) + 1>;

// The built-in texts, which serve until the text table has been read.
UiTexts DefaultUiTexts();

struct CPhraseTextSet {
    const std::string& operator[](UiText text) const { return ui[static_cast<size_t>(text)]; }

    UiTexts ui = DefaultUiTexts();
    ReplaceTexts replace;
};

// Tables write a line break as a backslash and a small n; this makes each a line feed.
std::string ExpandNewlineEscapes(std::string_view text);
