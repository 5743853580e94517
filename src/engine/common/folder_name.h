// Names that one file gives for another, which is to be found in the folder of the first.
#pragma once

#include <string_view>

// Whether `name`, appended to a folder and its backslash, names something inside that folder: it
// has no drive, root, stream or upward step, and none of its steps is a device. It is read as the
// file calls read it, by character in the system's ANSI code page, so that a backslash may be the
// second byte of a character in a code page of two-byte characters.
bool StaysInFolder(std::string_view name);
