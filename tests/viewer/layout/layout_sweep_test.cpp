/*
 * Passes the showcase title to SweepMutatedTitles and asserts nothing itself.
 */
#include <gtest/gtest.h>

#include "support/mutated_titles.h"
#include "support/showcase_title.h"

TEST(LayoutSweep, MutatedTitlesAreLaidOutAndPaintedWithoutCrashOrHang) {
    SweepMutatedTitles(ShowcaseTitle(), 100);
}
