// Names that one file gives for another, which is to be found in the folder of the first.
#pragma once

#include <string_view>

// Whether `name`, appended to a folder and its backslash, names something inside that folder: it
// has no drive, root, stream or upward step, and none of its steps is a device.
bool StaysInFolder(std::string_view name);
