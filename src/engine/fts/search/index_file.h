// An open index as the search sees it: its header and its nodes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/fts/common/fts_file.h"
#include "engine/fts/search/index_format.h"

using IndexNode = std::array<uint8_t, kIndexNodeSize>;

struct FtsIndex {
    FtsFilePtr file;
    ErrorRecord* error = nullptr;
    IndexHeader header;
    uint32_t nodeCount = 0;  // that the file has room for
    IndexNode root;          // read once
    IndexNode current;       // the other node that was read last
};

// Reads a node into `node`. Gives the abort callback's code, that of the read, or 2022 for a node
// that the file does not hold.
Status FtsReadNode(const FtsIndex& index, uint32_t number, IndexNode& node);

// The words of one node, each stored as a piece of the one before it and a suffix.
class FrontCodedWord {
public:
    // Moves to the word that `in` is at. A damaged one fails the reader.
    void Decode(ByteReader& in) {
        size_t shared = in.U8();
        size_t added = 0;
        if (shared & kPackedWordLengths) {
            added = shared & kMaxPackedSuffix;
            shared = shared >> kPackedPrefixShift & kMaxPackedPrefix;
        } else {
            added = in.U8();
        }
        if (shared > size_ || shared + added > text_.size()) return in.Fail();
        size_ = shared;
        for (const char c : in.Text(added)) text_[size_++] = c;
    }

    // At the start of a node.
    void Reset() { size_ = 0; }

    std::string_view Text() const { return {text_.data(), size_}; }

private:
    std::array<char, UINT8_MAX> text_;
    size_t size_ = 0;
};

inline bool AtEndOfEntries(const ByteReader& in) {
    return in.AtEnd() || in.Rest()[0] == kEndOfEntries;
}
