#include <windows.h>

#include <gtest/gtest.h>

#include "engine/title/system_file.h"
#include "engine/title/title_module.h"
#include "engine/twfs/fs_error.h"
#include "support/test_title.h"

namespace {

using namespace std::string_view_literals;

TEST(TitleModule, IsFoundByAliasOrElseByTheClassName) {
    titlebuilder::TitleBuilder builder;
    builder.AddSystemRecord(kTagModuleAlias, AsBytes("Chart\0a\0b\0user32\0"sv));
    builder.AddSystemRecord(kTagModuleAlias, AsBytes("gdi32\0a\0b\0no_such_module\0"sv));
    builder.AddSystemRecord(kTagModuleAlias, AsBytes("kernel32\0a"sv));
    const TestTitle title(builder);

    for (const auto& [className, file] :
         {std::pair{"CHART", "user32.dll"}, {"gdi32", "gdi32.dll"}, {"kernel32", "kernel32.dll"}}) {
        Status code = kErrBusy;
        const auto module = static_cast<HMODULE>(TitleLoadModule(title.Get(), className, code));
        EXPECT_EQ(code, kOk);
        EXPECT_TRUE(module && module == GetModuleHandleA(file)) << className;
        FreeLibrary(module);
    }
    Status code = kOk;
    EXPECT_FALSE(TitleLoadModule(title.Get(), "no_such_module", code));
    EXPECT_EQ(code, kFsNotFound);
}

}  // namespace
