// Which rows of which tables hold the phrases for a choice in the menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "phrasectl/data/menu_data.h"

// Where the phrases of a query go in the list.
enum class Placement {
    kAtEnd,
    kShuffled,     // At random, but alike each time for one seed.
    kInterleaved,  // The nth phrase of a row goes to line 2n.
};

struct PhraseQuery {
    std::string table;
    std::string expression;
    Placement placement = Placement::kAtEnd;
    uint32_t seed = 0;
};

// The queries to run, in order. `title` is the chosen job title or sub-list entry; a section that
// needs one has no phrases without it.
std::vector<PhraseQuery> PlanPhraseQueries(const CPhraseMenuData& menu, int section, int title);
