// Packs the entries of an index into leaves, and builds the levels above them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bytes/bytes.h"
#include "engine/fts/search/index_format.h"

class IndexTree {
public:
    // The header's root and levels are filled in here.
    IndexTree(const IndexHeader& header, size_t maxEntriesPerNode);

    // Entries must come by ascending word and field.
    void AddEntry(std::string_view word, uint32_t field, ByteSpan bits);

    // The whole file. The tree is spent afterwards.
    Bytes Finish();

private:
    struct Node {
        ByteWriter bytes;
        size_t entryCount = 0;  // that begin in it
        std::string lastWord;
        uint32_t lastField = 0;
    };

    Bytes LeafEntryHead(std::string_view word, uint32_t field, size_t bitBytes) const;
    Bytes BranchEntry(uint32_t child) const;
    bool Fits(size_t bytes, size_t dataEnd) const;
    void StartNode();
    void AppendEntry(ByteSpan entry, std::string word, uint32_t field);
    void AppendBits(ByteSpan bits);
    void EndLeaves();
    void AddLevelAbove(uint32_t firstChild, uint32_t endChild);

    IndexHeader header_;
    const size_t maxEntriesPerNode_;
    std::vector<Node> nodes_;  // the last one is being filled
};
