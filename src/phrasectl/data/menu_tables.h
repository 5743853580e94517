// The three tables that describe the dialogs: their texts, the sections and the sub-lists.
// Each reader takes the table's path without its extension, and has closed it when it returns.
#pragma once

#include <string>

#include "dbase/db_error.h"
#include "phrasectl/data/menu_data.h"
#include "phrasectl/data/text_set.h"

inline constexpr char kTextTable[] = "ZemDat01";
inline constexpr char kSectionTable[] = "ZemDat02";
inline constexpr char kSubListTable[] = "ZemDat03";

// The texts of every context, overridden by those of `context`. One without a row is empty.
// A failure leaves `texts` as they were.
DbError ReadUiTexts(const std::string& table, int32_t context, UiTexts& texts);

// Gives `menu` the sections of `context`, if it has any, and resets its sticky data to match.
DbError ReadSections(const std::string& table, int32_t context, CPhraseMenuData& menu);

// Adds the sub-lists to the sections of `menu`.
DbError ReadSubLists(const std::string& table, int32_t context, CPhraseMenuData& menu);
