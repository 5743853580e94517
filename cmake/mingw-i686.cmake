# Cross-compiles for 32-bit Windows; programs that the build or CTest starts run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine/run)

# Where ./dev unpacks Wine, which it also tells in WINE_RUNTIME.
if(NOT "$ENV{WINE_RUNTIME}" STREQUAL "")
    set(WINE_RUNTIME $ENV{WINE_RUNTIME})
elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(WINE_RUNTIME $ENV{XDG_CACHE_HOME}/vocapane/wine-1)
else()
    set(WINE_RUNTIME $ENV{HOME}/.cache/vocapane/wine-1)
endif()
