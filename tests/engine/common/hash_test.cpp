/*
 * Tests the hash of context names and the check for valid names.
 */
#include "engine/common/hash.h"

#include <gtest/gtest.h>

TEST(Hash, GivesTheHandWorkedValues) {
    // Letters count from 17 in either case, and each further character multiplies by 43: "10"
    // gives 1 * 43 + 10 = 53.
    const std::pair<const char*, uint32_t> cases[] = {
        {"a", 17},          {"A", 17},
        {"z", 42},          {"10", 53},
        {"!._", 20868},     {"", 1},
        {"-", 0xFFFFFFFD},  {"\xE9", 0xFFFFFFB9},
        {"0x0000002a", 42}, {"0x00000000", 0},
        {"0x2A", 869133},   {"zzzzzzz", 1235671458},  // 43 to the 7th, less 1, wrapped
    };
    for (const auto& [name, hash] : cases) EXPECT_EQ(HashName(name), hash) << name;
}

TEST(Hash, KnowsValidNames) {
    EXPECT_TRUE(HashIsValidName("Job_7.a!"));
    for (const char* name : {"", "!job", "a job", "caf\xE9"})
        EXPECT_FALSE(HashIsValidName(name)) << name;
}
