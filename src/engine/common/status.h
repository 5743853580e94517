// How engine and viewer calls report failure. Each layer has a range of its own: the file store
// 1 to 28, titles and the viewer 1001 to 1041 (here), search from 2000, the query parser from 2200.
#pragma once

#include <cstdint>

using Status = int16_t;

inline constexpr Status kOk = 0;

inline constexpr Status kErrOutOfMemory = 1001;
inline constexpr Status kErrNoDeviceContext = 1002;
inline constexpr Status kErrFileNotFound = 1004;
inline constexpr Status kErrNoLayout = 1005;  // also: no topic at the address
inline constexpr Status kErrPrintFailed = 1006;
inline constexpr Status kErrNoTitle = 1007;
inline constexpr Status kErrDiskFull = 1009;
inline constexpr Status kErrReadFailed = 1010;
inline constexpr Status kErrNotFound = 1011;  // nothing at the point or address; no further record
inline constexpr Status kErrBadArgument = 1012;
inline constexpr Status kErrUnchanged = 1013;
inline constexpr Status kErrNoHotspot = 1014;
inline constexpr Status kErrClassNotInLibrary = 1015;
inline constexpr Status kErrLayoutFailed = 1016;
inline constexpr Status kErrNoJumpAddress = 1017;
inline constexpr Status kErrNoWindow = 1018;  // also: an empty display rectangle
inline constexpr Status kErrLibraryNotFound = 1021;
inline constexpr Status kErrLibraryNotLoaded = 1022;
inline constexpr Status kErrLibraryOutOfMemory = 1023;
inline constexpr Status kErrBadWrapShape = 1025;
inline constexpr Status kErrNoEmbedCallback = 1026;
inline constexpr Status kErrStyleNotFound = 1028;
inline constexpr Status kErrHitNotFound = 1030;
inline constexpr Status kErrNoSelection = 1031;
inline constexpr Status kErrCaretCannotMove = 1032;
inline constexpr Status kErrNothingMoved = 1033;
inline constexpr Status kErrNoKeywordIndex = 1034;
inline constexpr Status kErrEmbedNotCreated = 1035;
inline constexpr Status kErrNoEmbeddedWindow = 1036;
inline constexpr Status kErrIndexOutOfRange = 1037;
inline constexpr Status kErrNoTextToCopy = 1038;
inline constexpr Status kErrNameNotFound = 1039;
inline constexpr Status kErrBusy = 1041;
