// A full-text index, and running a parsed query against it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/common/error_record.h"
#include "engine/fts/search/hit_list.h"
#include "engine/fts/search/query_tree.h"

struct FileSys;
struct Group;

inline constexpr std::string_view kIndexFileName = "|TWINDEX";

struct FtsIndex;

void FtsCloseIndex(FtsIndex* index);

struct FtsIndexCloser {
    void operator()(FtsIndex* index) const { FtsCloseIndex(index); }
};
using FtsIndexPtr = std::unique_ptr<FtsIndex, FtsIndexCloser>;

// Opens the internal file `name` of `store`. Without a store, `name` is a title's path followed by
// "!" and the internal file, or else the path of a plain file. Null on failure, with the code in
// `error`. `callback`, if any, is asked before every read, the opening's own included, and a
// nonzero result fails the read with it; the opening then fails with that code (2008 too).
// `store` and `error` must outlive the index, whose searches report into `error` too.
FtsIndexPtr FtsOpenIndex(FileSys* store, std::string_view name, AbortCallback callback,
                         uintptr_t callbackData, ErrorRecord* error);

// Flags of FtsSearch, which ignores the low byte.
inline constexpr uint16_t kSearchWeighted = 0x100;    // rank by weight, if the index has weights
inline constexpr uint16_t kSearchIndexOrder = 0x200;  // by topic number, not best first
inline constexpr uint16_t kSearchInMemory = 0x400;    // do not spill the hits to temporary files
inline constexpr uint16_t kSearchMarkGroup = 0x800;   // add the matching topics to the group

// Null on failure, with the code in the index's error record. A search that stops early (2008)
// leaves that code there too, but gives the hits that it has.
HitListPtr FtsSearch(FtsIndex& index, const QueryTree& tree, uint16_t flags, Group* group);
