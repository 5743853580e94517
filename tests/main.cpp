// The entry point of every test program. `--file=PATH` runs the tests of one source file, which is
// how CTest calls it: starting a Windows program for each single test would take too long.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/crash_guard.h"

namespace {

std::string FilterForFile(std::string_view file) {
    const auto& all = *testing::UnitTest::GetInstance();
    std::string filter;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (std::string_view(test.file()).ends_with(file))
                filter += std::string(suite.name()) + "." + test.name() + ":";
        }
    }
    return filter;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    ExitOnCrash();
#endif
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view kFileOption = "--file=";
    if (argc > 1 && std::string_view(argv[1]).starts_with(kFileOption))
        GTEST_FLAG_SET(filter, FilterForFile(argv[1] + kFileOption.size()));

    const int result = RUN_ALL_TESTS();
    return testing::UnitTest::GetInstance()->test_to_run_count() > 0 ? result : EXIT_FAILURE;
}
