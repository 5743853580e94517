/*
 * Keeps a hashed set of stop words and converts it to and from its stored form. Adding, looking up
 * and storing all rely on the same hash, and additions go through FtsAddStopWord, which keeps the
 * byte count within its limit. Loading adds to whatever the list already holds; writing creates
 * the internal file, and the store too if need be.
 */
#include "engine/fts/common/stop_list.h"

#include <algorithm>

#include "engine/fts/common/fts_bytes.h"
#include "engine/fts/common/table_file.h"

namespace {

constexpr uint16_t kMagic = 0x2222;
constexpr uint16_t kVersion = 8;
constexpr uint16_t kOldestVersion = 7;
constexpr size_t kHeaderSize = 8;

bool IsKnownHeader(ByteReader header) {
    const uint16_t magic = header.U16();
    const uint16_t version = header.U16();
    return magic == kMagic && version >= kOldestVersion && version <= kVersion;
}

// A word that the end of the file cuts off is dropped: the file was read in chunks, and a word that
// never reached its last chunk was never whole.
Status AddStoredWords(ByteReader in, StopList& list, ErrorRecord* error) {
    while (!in.AtEnd()) {
        const std::string_view word = FtsReadPascal(in);
        if (!in.Ok()) return kOk;
        // A length byte cannot exceed 255, so the failure to expect here is a full list.
        if (const Status status = FtsAddStopWord(list, word)) {
            ErrorSetHere(error, status);
            return kFtsFailed;
        }
    }
    return kOk;
}

}  // namespace

std::unique_ptr<StopList> FtsNewStopList() { return std::make_unique<StopList>(); }

// The order of the bytes matters: "a" is 97 and falls in bucket 5, "an" becomes 194 ^ 110 = 172
// and falls in bucket 11. The empty word falls in bucket 0.
size_t FtsHashStopWord(std::string_view word) {
    uint32_t hash = 0;
    for (const uint8_t byte : AsBytes(word)) hash = (hash >> 15 | hash << 1) ^ byte;
    return hash % StopList::kBuckets;
}

bool FtsIsStopWord(const StopList& list, std::string_view word) {
    const std::vector<std::string>& bucket = list.buckets[FtsHashStopWord(word)];
    return std::find(bucket.begin(), bucket.end(), word) != bucket.end();
}

Status FtsAddStopWord(StopList& list, std::string_view word) {
    if (word.size() > UINT8_MAX) return kFtsWordTooLong;
    // Checked before the room is, so adding a known word again succeeds even when the list is
    // full.
    if (FtsIsStopWord(list, word)) return kOk;
    // The extra byte is the stored length. With 5115 bytes used, "the" takes 4 and just fits; with
    // 5116 it does not.
    const size_t wordBytes = list.wordBytes + word.size() + 1;
    if (wordBytes > StopList::kMaxWordBytes) return kFtsStopListFull;
    list.buckets[FtsHashStopWord(word)].emplace_back(word);
    list.wordBytes = wordBytes;
    return kOk;
}

Status FtsLoadStopList(FileSys* store, StopList* list, std::string_view name, ErrorRecord* error) {
    if (!list) return ErrorSetHere(error, kFtsBadArgument);
    const FtsFilePtr file = FtsOpenInternalFile(store, name, kStopListFileName, error);
    if (!file) return kFtsFailed;

    const auto header = FtsReadBytes(*file, 0, kHeaderSize, error);
    if (!header) return kFtsReadFailed;
    if (!IsKnownHeader(ByteReader(*header))) {
        ErrorSetHere(error, kFtsBadVersion);
        return kFtsFailed;
    }
    // The length comes from the file's size, not from the header. A file shorter than its header
    // area counts as having no words.
    const int32_t dataSize = std::max(FtsFileSize(file.get()) - kTableDataOffset, 0);
    const auto data = FtsReadBytes(*file, kTableDataOffset, dataSize, error);
    return data ? AddStoredWords(ByteReader(*data), *list, error) : kFtsReadFailed;
}

Bytes FtsStopListBytes(const StopList& list) {
    ByteWriter out;
    out.U16(kMagic).U16(kVersion).U16(static_cast<uint16_t>(list.wordBytes));
    out.Zeros(kTableDataOffset - out.Size());
    // Buckets go out last to first, and the words in each newest first. Loading the result into an
    // empty list therefore reverses the order within each bucket, which lookups do not depend on.
    for (auto bucket = list.buckets.rbegin(); bucket != list.buckets.rend(); ++bucket) {
        for (auto word = bucket->rbegin(); word != bucket->rend(); ++word)
            out.U8(static_cast<uint8_t>(word->size())).Text(*word);
    }
    return out.Release();
}

Status FtsWriteStopList(FileSys* store, const StopList* list, std::string_view name,
                        ErrorRecord* error) {
    if (!list) return ErrorSetHere(error, kFtsBadArgument);
    // Even an empty word counts one byte, so 0 means no words at all. The record is not touched.
    if (list->wordBytes == 0) return kFtsFailed;

    // The code returned after a failed create is taken from the record, so there must be one.
    ErrorRecord own;
    if (!error) error = &own;
    // With a null `store` this is null too, and FtsFileCreate then puts the store it opened here.
    FtsFilePtr title = FtsFileWrapSystem(store, error);
    FtsFilePtr file = FtsFileCreate(&title, name, kStopListFileName, FtsFileKind::kInternal, error);
    if (!file) return static_cast<Status>(error->code);
    if (const Status status = FtsFileWrite(file.get(), FtsStopListBytes(*list)))
        return ErrorSetHere(error, status);

    // The file must close before its store. Closing a wrapper leaves the caller's store open.
    const Status fileClosed = FtsFileClose(std::move(file));
    const Status titleClosed = FtsFileClose(std::move(title));
    if (fileClosed == kOk && titleClosed == kOk) return kOk;
    ErrorSetHere(error, fileClosed != kOk ? fileClosed : titleClosed);
    return kFtsFailed;
}
