/*
 * Opens a full-text index and hands out its nodes by number, through a small cache. Opening sets
 * the abort callback, then reads the header, works out the node count and loads the root. That
 * order matters, because FtsNextNode turns away every number while the count is still 0. Any
 * failure on the way gives a null index, with the code passed to the caller's error record.
 */
#include "engine/fts/search/index_file.h"

#include "engine/fts/common/table_file.h"
#include "engine/fts/search/fts_index.h"

namespace {

// More than a file of 2 GB needs with only two entries in each node.
constexpr int kMaxLevels = 32;

Status ReadAt(const FtsIndex& index, int32_t offset, std::span<uint8_t> buffer) {
    ErrorRecord unwanted;
    // The code of a failed read is taken from the record, so a local one stands in when the caller
    // gave none.
    ErrorRecord& error = index.error ? *index.error : unwanted;
    const int32_t read = FtsFileReadAt(index.file.get(), buffer, offset, &error);
    if (read < 0) return static_cast<Status>(error.code);
    return static_cast<size_t>(read) == buffer.size() ? kOk : kFtsInconsistent;
}

// A braced list is evaluated from left to right, so the kind is read before the parameter.
// Ordinary call arguments would not promise that order.
Coder ReadCoder(ByteReader& in) { return {static_cast<Coder::Kind>(in.U8()), in.U8()}; }

// Reads the fields in their stored order, so each Skip must stay where it is. The version is
// checked before anything that follows it is read.
Status ParseHeader(ByteReader in, IndexHeader& header) {
    const uint16_t mark = in.U16();
    header.version = in.U16();
    if (mark != 0 || header.version < kOldestIndexVersion ||
        header.version > kIndexVersionWithLengths)
        return kFtsBadVersion;
    header.count = in.U32();
    in.Skip(4);
    header.contents = in.U8();
    header.weighted = (in.U8() & 1) != 0;
    header.root = in.I32();
    header.levels = in.I16();
    header.coders.topicCount = ReadCoder(in);
    header.coders.occurrenceCount = ReadCoder(in);
    header.coders.wordStep = ReadCoder(in);
    in.Skip(4);
    header.coders.offsetStep = ReadCoder(in);
    header.coders.length = ReadCoder(in);
    header.coders.lengthRun = ReadCoder(in);
    return header.levels >= 1 && header.levels <= kMaxLevels ? kOk : kFtsInconsistent;
}

// A read that the host stops, or that fails, gives its own code, as it would in a search: only a
// file too short for the header or the root is damage.
Status LoadHeaderAndRoot(FtsIndex& index) {
    std::array<uint8_t, kIndexHeaderSize> header;
    if (const Status status = ReadAt(index, 0, header)) return status;
    if (const Status status = ParseHeader(ByteReader(header), index.header)) return status;
    index.positions.Fill(index.header);

    const auto size = static_cast<size_t>(FtsFileSize(index.file.get()));
    // A file of 12,000 bytes has 9,952 after the first node's offset, which makes 2 whole nodes;
    // the partial one is not counted. The test keeps the unsigned subtraction from wrapping for a
    // shorter file.
    if (size > kIndexFirstNodeOffset)
        index.nodeCount = (size - kIndexFirstNodeOffset) / kIndexNodeSize;
    return FtsNextNode(index, index.header.root, *index.root);
}

}  // namespace

const IndexNode* NodeCache::Find(uint32_t number) const {
    const size_t slot = number % kSlots;
    // The numbers are unset until the first Keep, so the block is tested first. Nodes 2 and 130
    // share slot 2, and the stored number tells them apart.
    return nodes_ && numbers_[slot] == number ? &nodes_[slot] : nullptr;
}

void NodeCache::Keep(uint32_t number, const IndexNode& node) {
    if (!nodes_) {
        // Left unset, so that only the slots in use take memory.
        nodes_.reset(new IndexNode[kSlots]);
        numbers_.fill(kNone);
    }
    const size_t slot = number % kSlots;
    numbers_[slot] = number;
    nodes_[slot] = node;
}

Status FtsNextNode(const FtsIndex& index, uint32_t number, IndexNode& node) {
    // A negative root or link, passed as unsigned, becomes a very large number and is meant to
    // fail here too.
    if (number >= index.nodeCount) return kFtsInconsistent;
    if (const IndexNode* kept = index.nodes.Find(number)) {
        // The host may still stop a search that reads nothing new.
        if (const Status status = FtsFileAskCallback(index.file.get(), index.error)) return status;
        node = *kept;
        return kOk;
    }
    // Node 3 starts at 2048 + 3 * 4096 = 14336.
    const size_t offset = kIndexFirstNodeOffset + number * kIndexNodeSize;
    const Status status = ReadAt(index, static_cast<int32_t>(offset), node);
    // A failed or short read may leave `node` partly filled, so only a complete one is kept. This
    // writes to the cache of a const index, so threads that share an index need a lock.
    if (status == kOk) index.nodes.Keep(number, node);
    return status;
}

FtsIndexPtr FtsOpenIndex(FileSys* store, std::string_view name, AbortCallback callback,
                         uintptr_t callbackData, ErrorRecord* error) {
    // The index keeps this pointer for later reads, so the error record must outlive it.
    FtsIndexPtr index(new FtsIndex{.error = error});
    index->file = store || FtsHasSubfileName(name)
                      ? FtsOpenInternalFile(store, name, kIndexFileName, error)
                      : FtsFileOpen(nullptr, name, {}, FtsFileKind::kPlain, /*write=*/false, error);
    if (!index->file) return nullptr;

    // Set before the first read, so that the host can also stop the opening.
    FtsFileSetCallback(index->file.get(), callback, callbackData);
    if (ErrorSetHere(error, LoadHeaderAndRoot(*index)) != kOk) return nullptr;
    return index;
}

void FtsCloseIndex(FtsIndex* index) { delete index; }
