/*
 * Builds titles whose system records tie a class name to a module, and checks which module gets
 * loaded. The alias is tried first and the class name is the fallback, while a name that leads
 * outside the system directory must load nothing.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "engine/title/system_file.h"
#include "engine/title/title_module.h"
#include "engine/twfs/fs_error.h"
#include "support/names_outside.h"
#include "support/test_title.h"

namespace {

using namespace std::string_view_literals;

TEST(TitleModule, IsFoundByAliasOrElseByTheClassName) {
    titlebuilder::TitleBuilder builder;
    // The first string is the class name and the fourth is the module. The sv suffix keeps the
    // zeros inside the literal, where a plain C string would end at the first.
    builder.AddSystemRecord(kTagModuleAlias, AsBytes("Chart\0a\0b\0user32\0"sv));
    // This alias names no existing module and the next record stops after its second string, so
    // both classes fall back to their own names.
    builder.AddSystemRecord(kTagModuleAlias, AsBytes("gdi32\0a\0b\0no_such_module\0"sv));
    builder.AddSystemRecord(kTagModuleAlias, AsBytes("kernel32\0a"sv));
    const TestTitle title(builder);

    for (const auto& [className, file] :
         {std::pair{"CHART", "user32.dll"}, {"gdi32", "gdi32.dll"}, {"kernel32", "kernel32.dll"}}) {
        Status code = kErrBusy;
        const auto module = static_cast<HMODULE>(TitleLoadModule(title.Get(), className, code));
        EXPECT_EQ(code, kOk);
        // Without the null test, a failed load would equal the null handle of a module that is not
        // loaded. GetModuleHandleA takes no reference, so the FreeLibrary below gives back the one
        // from the load.
        EXPECT_TRUE(module && module == GetModuleHandleA(file)) << className;
        FreeLibrary(module);
    }
    Status code = kOk;
    EXPECT_FALSE(TitleLoadModule(title.Get(), "no_such_module", code));
    EXPECT_EQ(code, kFsNotFound);
}

// Class names and aliases come from the title: a path in them must not lead to a module elsewhere.
TEST(TitleModule, IsNotLoadedFromWhereAPathInTheTitleLeads) {
    char system[MAX_PATH] = "";
    ASSERT_GT(GetSystemDirectoryA(system, MAX_PATH), 0u);
    for (const std::string& name : NamesOutside(std::string(system) + "\\", "user32")) {
        if (name.empty()) continue;
        titlebuilder::TitleBuilder builder;
        builder.AddSystemRecord(kTagModuleAlias, AsBytes(std::string("Chart\0a\0b\0"sv) + name));
        const TestTitle title(builder);
        // Tries each name both ways, as the alias of "Chart" and directly as the class name.
        for (const std::string& className : {std::string("Chart"), name}) {
            Status code = kOk;
            EXPECT_FALSE(TitleLoadModule(title.Get(), className, code)) << className;
            EXPECT_EQ(code, kFsNotFound) << className;
        }
    }
}

}  // namespace
