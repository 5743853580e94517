// Words too common to be indexed or searched for, which the word breakers drop.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bytes/bytes.h"
#include "engine/common/status.h"

struct ErrorRecord;
struct FileSys;

inline constexpr std::string_view kStopListFileName = "|TWSTOP";

struct StopList {
    static constexpr size_t kBuckets = 23;
    static constexpr size_t kMaxWordBytes = 5119;

    std::array<std::vector<std::string>, kBuckets> buckets;  // each oldest first
    size_t wordBytes = 0;                                    // a word counts its length + 1
};

std::unique_ptr<StopList> FtsNewStopList();

// Succeeds also for a word already there; 2009 when the list is full, 2006 above 255 characters.
Status FtsAddStopWord(StopList& list, std::string_view word);

// Compares byte for byte, so `word` should be a key as a breaker makes it.
bool FtsIsStopWord(const StopList& list, std::string_view word);

// The word's bucket, which decides its place in a stored list.
size_t FtsHashStopWord(std::string_view word);

// Adds the words of a stored list; `store` and `name` are as for FtsLoadCharTable. Gives 2015
// without a list, 2013 for a failed read, and 1 for other failures, whose cause is in `error`.
// Words added before a failure stay.
Status FtsLoadStopList(FileSys* store, StopList* list, std::string_view name, ErrorRecord* error);

// The list as it is stored.
Bytes FtsStopListBytes(const StopList& list);

// Creates the internal file. An empty list is not written, and gives 1.
Status FtsWriteStopList(FileSys* store, const StopList* list, std::string_view name,
                        ErrorRecord* error);
