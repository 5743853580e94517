# Compiler and linker flags of the two build types, Checked and Release.

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers>")

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-O1 -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=undefined")

if(WIN32)
    enable_language(RC)
    add_compile_definitions(NOMINMAX)
    # There is no sanitizer runtime for this target, so a failed check traps.
    string(APPEND CMAKE_CXX_FLAGS_CHECKED " -fsanitize-undefined-trap-on-error -fno-sanitize=vptr")
    # With the C++ runtime linked in, the binaries import only system DLLs.
    add_link_options(-static $<$<CONFIG:Release>:-s>)
else()
    string(APPEND CMAKE_CXX_FLAGS_CHECKED " -fsanitize=address -fno-sanitize-recover=all")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
