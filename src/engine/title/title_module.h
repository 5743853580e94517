// Loading the libraries that implement a title's embedded-window classes.
#pragma once

#include <string>
#include <string_view>

#include "engine/common/status.h"

struct TitleRecord;

// The module (an HMODULE, which the caller frees) that the title's aliases give for `className`,
// else the one of that name; each name is also tried with ".DLL" and ".EXE". Null on failure.
void* TitleLoadModule(TitleRecord* title, std::string_view className, Status& code);

// Null with 1001 when the loader ran out of memory, else with 3. Shows no error box.
void* TitleLoadLibrary(const std::string& fileName, Status& code);
