# How folders become targets.

# folder_sources(OUT FOLDER): the C++ sources and resource scripts below FOLDER. Those named
# *_windows.cpp or *_posix.cpp belong to that platform alone.
function(folder_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.rc)
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
    else()
        list(FILTER sources EXCLUDE REGEX "(_windows\\.cpp|\\.rc)$")
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# add_folder_library(NAME [DEPENDENCY...]): the folder NAME as a static library, whose headers are
# included as "NAME/header.h".
function(add_folder_library name)
    folder_sources(sources ${name})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_shipped_library(TARGET FILE_NAME SOURCE...): a library that hosts load. One of the sources is
# a .def file, which lists all that it exports.
function(add_shipped_library target file_name)
    cmake_path(GET file_name STEM stem)
    cmake_path(GET file_name EXTENSION extension)
    add_library(${target} SHARED ${ARGN} ${PROJECT_SOURCE_DIR}/src/runtime/unloading.cpp)
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${stem} SUFFIX ${extension})
    target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup)
    install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

# `./dev test -L LABEL` builds the target label_LABEL and nothing else.
function(build_with_label label)
    if(NOT TARGET label_${label})
        add_custom_target(label_${label})
    endif()
    add_dependencies(label_${label} ${ARGN})
endfunction()

# A Windows test has a desktop to itself: focus, mouse, clipboard, registry and temporary folder.
function(describe_test test label)
    set_tests_properties(${test} PROPERTIES LABELS ${label})
    if(WIN32)
        set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS desktops:1)
    endif()
endfunction()
