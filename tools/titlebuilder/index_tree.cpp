/*
 * Builds an index tree of fixed-size nodes from entries that arrive in order. AddEntry fills
 * leaves one after another; Finish closes them, adds branch levels until one node is left on top,
 * and puts the header in front. nodes_ holds the leaves first and then each level above, a node's
 * position is the number by which links and the root refer to it, and the last node is the one
 * being filled. Finish comes once, after the last entry.
 */
#include "titlebuilder/index_tree.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

void WriteVarint(uint32_t value, ByteWriter& out) {
    // Seven bits at a time, lowest first, with the high bit set while more follow: 300 becomes
    // 0xAC, 0x02.
    for (; value >= 0x80; value >>= 7) out.U8(value | 0x80);
    out.U8(value);
}

void WriteWord(std::string_view word, std::string_view previous, ByteWriter& out) {
    const size_t common =
        std::mismatch(word.begin(), word.end(), previous.begin(), previous.end()).first -
        word.begin();
    // The cap keeps this byte below kPackedWordLengths, which the packed form always contains, so
    // a reader can tell the two forms apart by the first byte.
    const size_t shared = std::min<size_t>(common, kPackedWordLengths - 1);
    const size_t added = word.size() - shared;
    const size_t packed = kPackedWordLengths | shared << kPackedPrefixShift | added;
    // A packed byte equal to kEndOfEntries would look like the end of the node, so that one case
    // takes the two-byte form.
    if (shared <= kMaxPackedPrefix && added <= kMaxPackedSuffix && packed != kEndOfEntries) {
        out.U8(packed);
    } else {
        out.U8(shared).U8(added);
    }
    // Only the part that differs is stored: "baking" after "baker" shares 3 letters and adds
    // "ing".
    out.Text(word.substr(shared));
}

// `rest` is what follows the length, which counts itself too. 0 when that is more than `room`.
void WriteEntryLength(size_t rest, size_t room, ByteWriter& out) {
    // The length counts its own bytes, so in the short form a rest of 20 is written as 21. A
    // second byte is added once that sum reaches kLongEntryLength.
    const size_t length = rest + (rest + 1 < kLongEntryLength ? 1 : 2);
    if (length > room) {
        // Two bytes, or the entry might fit after all.
        out.U8(kLongEntryLength).U8(0);
        return;
    }
    if (length >= kLongEntryLength) out.U8(kLongEntryLength | length >> 8);
    out.U8(length);
}

void WriteCoder(Coder coder, ByteWriter& out) {
    out.U8(static_cast<uint8_t>(coder.kind)).U8(coder.parameter);
}

void WriteHeader(const IndexHeader& header, ByteWriter& out) {
    const IndexCoders& coders = header.coders;
    // Root and levels are known only after the tree is complete, so Finish writes the header last.
    // The count is taken as the caller gave it.
    out.U16(0).U16(header.version).U32(header.count).Zeros(4);
    out.U8(header.contents).U8(header.weighted).I32(header.root).I16(header.levels);
    for (const Coder coder : {coders.topicCount, coders.occurrenceCount, coders.wordStep})
        WriteCoder(coder, out);
    out.Zeros(4);
    for (const Coder coder : {coders.offsetStep, coders.length, coders.lengthRun})
        WriteCoder(coder, out);
    out.Zeros(kIndexFirstNodeOffset - out.Size());
}

void EndEntries(ByteWriter& node, size_t dataEnd) {
    // A node that is full to dataEnd has no end mark; its entries stop at the limit itself.
    if (node.Size() < dataEnd) node.U8(kEndOfEntries);
    node.Zeros(kIndexNodeSize - node.Size());
}

}  // namespace

IndexTree::IndexTree(const IndexHeader& header, size_t maxEntriesPerNode)
    : header_(header), maxEntriesPerNode_(maxEntriesPerNode) {
    // With one entry per node, a level would have as many nodes as the one below, and the loop in
    // Finish would not end.
    if (maxEntriesPerNode < 2) throw std::invalid_argument("a node must hold two entries");
    StartNode();
}

// Only an entry's bits may run on into the next leaf.
void IndexTree::AddEntry(std::string_view word, uint32_t field, ByteSpan bits) {
    if (!Fits(LeafEntryHead(word, field, bits.size()).size(), header_.LeafDataEnd())) StartNode();
    // The head is made again because a new leaf changes it: there is no previous word to share
    // letters with, and the room for the entry length is different.
    AppendEntry(LeafEntryHead(word, field, bits.size()), std::string(word), field);
    AppendBits(bits);
}

Bytes IndexTree::Finish() {
    // Must come before any branch is added, since it treats every node present as a leaf.
    EndLeaves();
    header_.levels = 1;
    uint32_t levelStart = 0;
    // Only a lone leaf can be the root, for the root links to no leaf that an entry could run into.
    while (nodes_.size() - levelStart > 1) {
        const uint32_t levelEnd = nodes_.size();
        // The exchange passes on the old start and moves levelStart to the first node of the new
        // level. Five leaves, 0 to 4, that fit under one branch give root 5 and 2 levels.
        AddLevelAbove(std::exchange(levelStart, levelEnd), levelEnd);
        ++header_.levels;
    }
    header_.root = levelStart;

    ByteWriter file;
    WriteHeader(header_, file);
    for (const Node& node : nodes_) file.Append(node.bytes.View());
    return file.Release();
}

Bytes IndexTree::LeafEntryHead(std::string_view word, uint32_t field, size_t bitBytes) const {
    ByteWriter fieldBytes;
    if (header_.Has(kIndexFields)) WriteVarint(field, fieldBytes);
    ByteWriter head;
    WriteWord(word, nodes_.back().lastWord, head);
    if (header_.HasEntryLengths()) {
        // The head is also measured for leaves it does not fit in; without the limit the room
        // below would wrap round to a huge number.
        const size_t used =
            std::min(nodes_.back().bytes.Size() + head.Size(), header_.LeafDataEnd());
        WriteEntryLength(fieldBytes.Size() + bitBytes, header_.LeafDataEnd() - used, head);
    }
    return head.Append(fieldBytes.View()).Release();
}

Bytes IndexTree::BranchEntry(uint32_t child) const {
    ByteWriter entry;
    // A child is listed under its last word and field, the highest it holds when entries come in
    // order.
    WriteWord(nodes_[child].lastWord, nodes_.back().lastWord, entry);
    if (header_.Has(kIndexFields)) WriteVarint(nodes_[child].lastField, entry);
    WriteVarint(child, entry);
    return entry.Release();
}

bool IndexTree::Fits(size_t bytes, size_t dataEnd) const {
    const Node& node = nodes_.back();
    return node.entryCount < maxEntriesPerNode_ && node.bytes.Size() + bytes <= dataEnd;
}

// The first two bytes of a node say where its first entry starts; AppendBits moves that on in
// leaves that begin with the rest of an earlier entry.
void IndexTree::StartNode() { nodes_.emplace_back().bytes.U16(kNodeDataStart); }

void IndexTree::AppendEntry(ByteSpan entry, std::string word, uint32_t field) {
    Node& node = nodes_.back();
    node.bytes.Append(entry);
    ++node.entryCount;
    node.lastWord = std::move(word);
    node.lastField = field;
}

void IndexTree::AppendBits(ByteSpan bits) {
    for (;;) {
        Node& leaf = nodes_.back();
        const size_t count = std::min(bits.size(), header_.LeafDataEnd() - leaf.bytes.Size());
        leaf.bytes.Append(bits.first(count));
        // No entry begins in this leaf yet, so its start is set behind the continued bits: 40
        // bytes of them after the 2-byte field give 42. If the leaf is full, the start is the end
        // of its data.
        if (leaf.entryCount == 0) leaf.bytes.PatchU16(0, leaf.bytes.Size());
        bits = bits.subspan(count);
        // Tested before a new leaf is made, so bits that exactly fill a leaf leave no empty one
        // behind.
        if (bits.empty()) return;
        StartNode();
    }
}

void IndexTree::EndLeaves() {
    // A leaf that is the root is read to the end of its node, past where the others stop.
    const size_t dataEnd = nodes_.size() == 1 ? kIndexNodeSize : header_.LeafDataEnd();
    for (size_t leaf = 0; leaf < nodes_.size(); ++leaf) {
        EndEntries(nodes_[leaf].bytes, dataEnd);
        const int32_t next =
            leaf + 1 < nodes_.size() ? static_cast<int32_t>(leaf + 1) : kNoNextLeaf;
        // Overwrites zeros that EndEntries has just written, so the node must be padded first.
        nodes_[leaf].bytes.PatchU32(kLeafLinkOffset, next);
    }
}

// A leaf that only continues an entry is reached through the leaf before it, never from above.
void IndexTree::AddLevelAbove(uint32_t firstChild, uint32_t endChild) {
    StartNode();
    for (uint32_t child = firstChild; child < endChild; ++child) {
        if (nodes_[child].entryCount == 0) continue;
        if (!Fits(BranchEntry(child).size(), kIndexNodeSize)) StartNode();
        // Made anew, as StartNode may have taken away the previous word it was shortened against.
        // The child's last word is passed up as well and becomes the key on the next level.
        AppendEntry(BranchEntry(child), nodes_[child].lastWord, nodes_[child].lastField);
    }
    // Closes just the nodes added here, which start at endChild. Branches have no link at their
    // end and may use the whole node.
    for (size_t node = endChild; node < nodes_.size(); ++node)
        EndEntries(nodes_[node].bytes, kIndexNodeSize);
}
