// An open index as the search sees it: its header and its nodes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/fts/common/fts_file.h"
#include "engine/fts/search/index_format.h"
#include "engine/fts/search/position_table.h"
#include "engine/fts/search/waypoints.h"

using IndexNode = std::array<uint8_t, kIndexNodeSize>;

// The nodes read lately, so that searches through the same leaves read each from the file once.
// A node has one slot, chosen by its number, so the leaves of a long entry keep apart. The slots
// are one block, made at the first node kept, so that they leave no holes among a search's lists.
class NodeCache {
public:
    const IndexNode* Find(uint32_t number) const;
    void Keep(uint32_t number, const IndexNode& node);

private:
    static constexpr size_t kSlots = 128;
    static constexpr uint32_t kNone = UINT32_MAX;  // no node has this number

    std::array<uint32_t, kSlots> numbers_;
    std::unique_ptr<IndexNode[]> nodes_;
};

struct FtsIndex {
    FtsFilePtr file;
    ErrorRecord* error = nullptr;
    IndexHeader header;
    PositionTable positions;
    uint32_t nodeCount = 0;  // that the file has room for
    // Read once, into a block of its own: a one-level index uses this node to its last byte.
    std::unique_ptr<IndexNode> root = std::make_unique<IndexNode>();
    WaypointCache waypoints;
    mutable NodeCache nodes;
    bool lastBranchChecked = false;  // the root's last entry was seen to lead to the last leaf
    // By node number, the branches whose entries were all read and seen to ascend.
    std::vector<bool> orderedBranches;
};

// Reads a node into `node`. Gives the abort callback's code, that of the read, or 2022 for a node
// that the file does not hold.
Status FtsNextNode(const FtsIndex& index, uint32_t number, IndexNode& node);

// A word of a node as it is stored: the beginning of the word before it, and a suffix.
struct StoredWord {
    size_t shared;
    std::string_view suffix;
};

// `length` comes in as that of the word before, 0 at the start of a node, and leaves as this
// word's. A word that cannot be fails the reader, and is empty.
inline StoredWord FtsDecodeWord(ByteReader& in, size_t& length) {
    const size_t first = in.U8();
    const bool packed = first >= kPackedWordLengths;
    StoredWord word{.shared = packed ? first >> kPackedPrefixShift & kMaxPackedPrefix : first,
                    .suffix = in.Text(packed ? first & kMaxPackedSuffix : in.U8())};
    if (word.shared > length || word.shared + word.suffix.size() > kMaxStoredWord) {
        in.Fail();
        word = {};
    }
    length = word.shared + word.suffix.size();
    return word;
}

inline bool AtEndOfEntries(const ByteReader& in) {
    return in.AtEnd() || in.Rest()[0] == kEndOfEntries;
}
