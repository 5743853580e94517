// Names that one file gives for another, which is to be found in the folder of the first.
#pragma once

#include <cstddef>
#include <string_view>

// Whether `name`, appended to a folder and its backslash, names something inside that folder: it
// has no drive, root, stream or upward step, and none of its steps is a device. It is read as the
// file calls read it, by character in the system's ANSI code page, so that a backslash may be the
// second byte of a character in a code page of two-byte characters. A name whose bytes are not
// whole characters of that code page does not stay: the file calls drop a lead byte at its end,
// which makes CON and a lead byte the device, and two dots and a lead byte the folder above.
bool StaysInFolder(std::string_view name);

// The same reading for paths: whether `path` ends with a backslash rather than with a character
// whose second byte is that of one; and where its last step starts, after its last backslash,
// slash or colon (0 when it has none).
bool EndsWithBackslash(std::string_view path);
size_t FileNameStart(std::string_view path);
