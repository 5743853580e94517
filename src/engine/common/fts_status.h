// The status codes of full-text search, topic groups and the query parser.
#pragma once

#include "engine/common/status.h"

inline constexpr Status kFtsFailed = 1;        // no more precise reason
inline constexpr Status kFtsCannotRun = 2001;  // no index, breaker table or operator table
inline constexpr Status kFtsNoStoreWrapper = 2003;
inline constexpr Status kFtsOutOfMemory = 2004;
inline constexpr Status kFtsDiskFull = 2005;
inline constexpr Status kFtsWordTooLong = 2006;
inline constexpr Status kFtsBadVersion = 2007;   // wrong magic number or version
inline constexpr Status kFtsInterrupted = 2008;  // comes with the partial result
inline constexpr Status kFtsStopListFull = 2009;
inline constexpr Status kFtsTooManyNodes = 2012;
inline constexpr Status kFtsReadFailed = 2013;
inline constexpr Status kFtsBadArgument = 2015;
inline constexpr Status kFtsGroupTooBig = 2017;
inline constexpr Status kFtsInconsistent = 2022;  // damaged data, or an impossible operation
inline constexpr Status kFtsNotExist = 2023;      // a file or internal file to be read
inline constexpr Status kFtsBadFormat = 2024;
inline constexpr Status kFtsTopicOutOfRange = 2025;
inline constexpr Status kFtsSeekFailed = 2026;
inline constexpr Status kFtsCannotCreate = 2027;
inline constexpr Status kFtsReadOnly = 2028;
inline constexpr Status kFtsNoCharTable = 2029;
inline constexpr Status kFtsFileNotFound = 2030;
inline constexpr Status kFtsNoFile = 2031;  // a missing FtsFile

// With these, ErrorRecord::detail is the character position in the query.
inline constexpr Status kQueryEmpty = 2200;
inline constexpr Status kQueryTermExpected = 2201;
inline constexpr Status kQueryUnclosedQuote = 2203;
inline constexpr Status kQueryUnopenedParenthesis = 2204;
inline constexpr Status kQueryUnclosedParenthesis = 2205;
inline constexpr Status kQueryTooDeep = 2206;
inline constexpr Status kQueryBadSyntax = 2208;  // of a number, date or time
inline constexpr Status kQueryOutOfRange = 2209;
inline constexpr Status kQueryRangeTypesDiffer = 2210;
inline constexpr Status kQueryNoBreakers = 2211;
inline constexpr Status kQueryBadRangeBound = 2212;
inline constexpr Status kQueryOnlyWildcards = 2213;
inline constexpr Status kQueryWildcardInValue = 2215;
